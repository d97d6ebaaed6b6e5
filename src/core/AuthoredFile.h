#pragma once
// Loading an authored file (catalogue, IQ tests, riddles): read it, parse it, log each problem with
// the file's name. A file that cannot be read or is not JSON leaves the game without that content
// instead of stopping it; a `required` file that is there but unreadable or has any issue is also
// reported to DamagedData, for the start-up screen to say so.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DamagedData.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"

namespace core {

// `parse(text, issues)` returns std::optional<T>; `what` names the content in the log ("the
// riddles").
template <class T, class Parse>
T LoadAuthoredFile(const std::string& path, const char* what, Parse parse, bool required = false) {
    const std::optional<std::string> text = engine::PackagedFiles::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The file ", path, " cannot be read; the game goes on without ", what);
        if (required) engine::DamagedData::ReportUnreadable(path);
        return T{};
    }
    std::vector<std::string> issues;
    std::optional<T> content = parse(std::string_view(*text), issues);
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    // Packaged files are checked before they ship, so any issue means the file was damaged since.
    if (required && (!content || !issues.empty()))
        engine::DamagedData::Report(std::filesystem::path(path).filename().string(),
                                    issues.empty() ? "unusable" : issues.front());
    return content ? std::move(*content) : T{};
}

}  // namespace core
