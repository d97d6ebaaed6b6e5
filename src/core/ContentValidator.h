#pragma once
// Checks the packaged data for every shape the game counts on, so that content faults show up in
// the build's tests instead of during play. Each problem is one line naming the file and the
// record, e.g. "catalogue.json: category 1, test 2, level 0, question 3: 2 answers are correct".
// Used by the content validator program (tools/) and its tests.

#include <string>
#include <vector>

namespace core {

// The catalogue: parses, known keys only, well-formed "#RRGGBBAA" colours, categories 0 to 3 with
// five arithmetic tests in category 3, at least one level in every quiz test, five questions in
// every level, exactly one correct answer per question and no wrong one that looks the same, no
// question shown twice in a test, and every picture a sprite that exists.
void ValidateCatalogue(const std::string& dataDir, std::vector<std::string>& problems);

// Both explanation files: each parses and has an explanation for every question of the
// categories that have explanations (0 and 1), by position.
void ValidateExplanations(const std::string& dataDir, std::vector<std::string>& problems);

// The settings: the save cipher's key phrase and vector (32 and 16 printable ASCII characters),
// an http(s) probe address and the four ad identifiers.
void ValidateSettings(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace core
