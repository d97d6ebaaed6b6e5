#pragma once
// The riddle collection as authored in "riddles.json": an object whose "riddlesData" key lists the
// riddles in play order, each with its question and answer in English and French. Read-only once
// loaded. Shape rules (170 riddles, answers of capital letters that fit the board) are the content
// validator's business.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

constexpr const char* RIDDLES_FILE = "riddles.json";

struct RiddleData {
    std::string questionEn;
    std::string correctAnswerEn;
    std::string questionFr;
    std::string correctAnswerFr;
};

struct RiddlesCollection {
    std::vector<RiddleData> riddlesData;
};

// Nothing when the text is not a JSON object. A field of the wrong type keeps its default and
// adds a message naming the riddle ("riddle 12: ...") to `issues`.
std::optional<RiddlesCollection> ParseRiddles(std::string_view text,
                                              std::vector<std::string>& issues);

// Reads and parses the file, logging every issue with the file's name; no riddles when the file
// is missing or is not JSON.
RiddlesCollection LoadRiddles(const std::string& path);

}  // namespace core
