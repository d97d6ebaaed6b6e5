#pragma once
// Writes what a content generator made into the data folder it was given, and says so on stdout
// ("TOOL: N files, B bytes in FOLDER"); a file that cannot be written is named on stderr.

#include <filesystem>
#include <map>
#include <string>

namespace contentkit {

// One file, its folders made first; false when it cannot be written.
bool WriteFile(const char* tool, const std::filesystem::path& path, const std::string& text);

// Every file of `files` (path relative to `folder` -> text), after clearing `pictureRoot`, the
// generator's own picture folder, so no picture of an older run stays; false at the first file
// that cannot be written.
bool WriteFiles(const char* tool, const std::filesystem::path& folder,
                const std::string& pictureRoot, const std::map<std::string, std::string>& files);

}  // namespace contentkit
