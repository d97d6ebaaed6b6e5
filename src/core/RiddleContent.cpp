/*
 * Turns riddle JSON into a RiddlesCollection. ParseRiddles does the reading and stops early
 * without a root object; LoadRiddles passes it to LoadAuthoredFile as the parser, so its signature
 * has to suit that call.
 */
#include "core/RiddleContent.h"

#include "core/AuthoredFile.h"
#include "core/JsonFields.h"

namespace core {

std::optional<RiddlesCollection> ParseRiddles(std::string_view text,
                                              std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    RiddlesCollection riddles;
    // The lambda fills one RiddleData per list entry; a new field needs its own Read here.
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
    return LoadAuthoredFile<RiddlesCollection>(path, "riddles", ParseRiddles);
}

}  // namespace core
