#pragma once
// The one-line instruction of a test, shown on the level screen and its start screen: a text key
// of the language files derived from the test's name key, and the check that every test of the
// catalogue has one in both languages.

#include <string>
#include <string_view>
#include <vector>

namespace core {

// "test_shades" -> "test_shades_task".
std::string InstructionKey(std::string_view testNameKey);

// Both language files hold the instruction of every test of the catalogue; one problem line per
// missing text, naming the file and the test. A data folder without a language file has nothing
// to check in it; catalogue faults are ValidateCatalogue's to report.
void ValidateInstructions(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace core
