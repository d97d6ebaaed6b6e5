#pragma once
// Checks the packaged IQ tests for the shapes the IQ test screen counts on: two tests of 40
// questions, picture counts the layout knows, four or six answers with exactly one correct and
// none that looks like it, texts and explanations in both languages, and pictures that exist
// inside the data folder. Each
// problem is one line naming the file and the record, e.g. "iqtests.json: test 1, question 7:
// needs exactly one correct answer, has 2". Used by the content validator program and its tests.

#include <string>
#include <vector>

namespace core {

void ValidateIQTests(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace core
