/*
 * Helpers shared by the content checks: they read a file whole, name a record's place and add
 * problem lines to a list owned by the caller. CheckSpritePath reports at most one problem for a
 * picture, testing in turn that it is named, that it lies in the sprites folder and that it
 * exists.
 */
#include "core/ContentReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/CatalogueReader.h"

namespace core {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view SPRITES_FOLDER = "sprites/";
}  // namespace

void ContentProblems::Add(const std::string& where, const std::string& message) const {
    // This can be a const method because `lines` is a reference: the caller's vector changes, not
    // this object, and that vector must outlive it.
    lines.push_back(fileName + ": " + (where.empty() ? message : where + ": " + message));
}

std::string RecordPlace(const std::string& parent, const char* label, std::size_t index) {
    return (parent.empty() ? std::string() : parent + ", ") + label + " " + std::to_string(index);
}

std::optional<std::string> ReadContentFile(const std::string& path) {
    // Binary mode keeps the bytes as they are in the file, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Catalogue> CatalogueToCheckAgainst(const std::string& dataDir) {
    const std::optional<std::string> text = ReadContentFile(dataDir + "/" + CATALOGUE_FILE);
    std::vector<std::string> ignored;
    return text ? ParseCatalogue(*text, ignored) : std::nullopt;
}

void CheckSpritePath(const std::string& dataDir, const std::string& sprite, const char* key,
                     const std::string& where, const ContentProblems& problems) {
    if (sprite.empty()) {
        problems.Add(where, std::string("has no picture \"") + key + "\"");
        return;
    }
    const fs::path relative(sprite);
    // Parts of the path are compared whole: "sprites/../a.png" is refused, while
    // "sprites/a..b.png" passes.
    const bool inside = sprite.starts_with(SPRITES_FOLDER) && relative.is_relative() &&
                        std::none_of(relative.begin(), relative.end(),
                                     [](const fs::path& part) { return part == ".."; });
    if (!inside) {
        // A path outside the folder is reported without being looked up on disk.
        problems.Add(where, std::string("\"") + key + "\" is \"" + sprite +
                                "\", not a path under \"sprites/\"");
    } else if (!fs::is_regular_file(fs::path(dataDir) / relative)) {
        problems.Add(where,
                     std::string("\"") + key + "\" names a missing picture \"" + sprite + "\"");
    }
}

}  // namespace core
