/*
 * Writes a set of generated files under one folder and reports failures on stderr under the tool's
 * name.
 */
#include "FileOutput.h"

#include <cstdio>
#include <fstream>

namespace contentkit {

bool WriteFile(const char* tool, const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    // The error is not checked here: if the folder is missing, the stream fails to open and the
    // test below reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", tool, path.string().c_str());
    return false;
}

bool WriteFiles(const char* tool, const std::filesystem::path& folder,
                const std::string& pictureRoot, const std::map<std::string, std::string>& files) {
    std::error_code error;
    // Clears pictures left by earlier runs, so it must precede the writes; pictureRoot must name a
    // subfolder holding nothing else worth keeping.
    std::filesystem::remove_all(folder / pictureRoot, error);
    std::size_t bytes = 0;
    for (const auto& [name, text] : files) {
        if (!WriteFile(tool, folder / name, text)) return false;
        bytes += text.size();
    }
    std::printf("%s: %zu files, %zu bytes in %s\n", tool, files.size(), bytes,
                folder.string().c_str());
    return true;
}

}  // namespace contentkit
