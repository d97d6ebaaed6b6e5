#pragma once
// Loading an authored file (catalogue, IQ tests, riddles): read it, parse it, log each problem with
// the file's name. A file that cannot be read or is not JSON leaves the game without that content
// instead of stopping it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"

namespace core {

// `parse(text, issues)` returns std::optional<T>; `what` names the content in the log ("the
// riddles").
template <class T, class Parse>
T LoadAuthoredFile(const std::string& path, const char* what, Parse parse) {
    const std::optional<std::string> text = engine::PackagedFiles::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The file ", path, " cannot be read; the game goes on without ", what);
        return T{};
    }
    std::vector<std::string> issues;
    std::optional<T> content = parse(std::string_view(*text), issues);
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    return content ? std::move(*content) : T{};
}

}  // namespace core
