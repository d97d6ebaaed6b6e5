#pragma once
// Checks the packaged riddles for what the riddle screens count on, one line per problem naming
// the file and the riddle by its index in the file, e.g. "riddles.json: riddle 12: the French
// answer "ÉTÉ" has a character outside A to Z". Used by the content validator program (tools/)
// and its tests.

#include <string>
#include <vector>

namespace core {

// The riddles file: parses, holds RIDDLE_COUNT riddles, every text present, every answer of
// capital letters A to Z that fits the slots and the board, every question short enough for a
// phone, French questions with a no-break space before their high punctuation, and no question
// or answer used twice in the same language.
void ValidateRiddles(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace core
