#include "core/RiddleContent.h"

#include "core/JsonFields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace core {

std::optional<RiddlesCollection> ParseRiddles(std::string_view text,
                                              std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    RiddlesCollection riddles;
    JsonFields(*root, "", issues)
        .ReadList("riddlesData", "riddle", riddles.riddlesData,
                  [](const JsonFields& r, RiddleData& out) {
                      r.Read("questionEn", out.questionEn);
                      r.Read("correctAnswerEn", out.correctAnswerEn);
                      r.Read("questionFr", out.questionFr);
                      r.Read("correctAnswerFr", out.correctAnswerFr);
                  });
    return riddles;
}

RiddlesCollection LoadRiddles(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The riddles ", path, " cannot be read; the game has no riddle");
        return {};
    }
    std::vector<std::string> issues;
    std::optional<RiddlesCollection> riddles = ParseRiddles(*text, issues);
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    return riddles ? std::move(*riddles) : RiddlesCollection{};
}

}  // namespace core
