#pragma once
// The save state as text: compact JSON with the saved fields in declaration order, no white
// space, computed fields left out and an empty pair of brackets for an empty list, e.g.
//   {"obtainedStars":0,"speed":0,"attention":0,"isExplained":[]}
// Reading matches keys to fields by name: unknown keys are skipped (and so dropped at the next
// save), missing keys keep the values of a freshly constructed record.

#include <string>
#include <string_view>

#include "core/GameData.h"

namespace core {

// Appends the text of `data` to `out`.
void WriteSaveJson(const GameData& data, std::string& out);
std::string ToSaveJson(const GameData& data);

// Parses a save text (a UTF-8 byte-order mark is skipped). False, with the reason in `error`,
// when the text is not JSON or a saved field has the wrong type; `out` is then unspecified.
bool ReadSaveJson(std::string_view text, GameData& out, std::string& error);

}  // namespace core
