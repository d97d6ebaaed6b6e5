// Packs the game's data into one zip archive, every file under "assets/":
// `datapack OUT.zip DATA_DIR [FONT.ttf...]` adds the files of DATA_DIR (the notes for authors,
// *.md, left out) and the fonts under assets/fonts/. Text (JSON, SVG) is deflated; sound, fonts
// and bitmaps are stored as they are: the game reads them at every start, inflating them costs
// more time than the space is worth, and the package compresses them anyway. Run by the build.

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
bool Stored(const fs::path& file) {
    const fs::path kind = file.extension();
    return kind == ".wav" || kind == ".ttf" || kind == ".png";
}

bool Fail(const std::string& what, zip_t* archive) {
    std::fprintf(stderr, "datapack: %s: %s\n", what.c_str(), archive ? zip_strerror(archive) : "");
    if (archive) zip_discard(archive);
    return false;
}

bool Write(const std::string& out, const std::vector<std::pair<std::string, fs::path>>& files) {
    int code = 0;
    zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return Fail("cannot create " + out, nullptr);
    for (const auto& [name, file] : files) {
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return Fail("cannot add " + file.string(), archive);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 Stored(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // A fixed date keeps the archive the same from build to build.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1767225600, 0);
    }
    if (zip_close(archive) != 0) return Fail("cannot write " + out, archive);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: datapack OUT.zip DATA_DIR [FONT.ttf...]\n");
        return 2;
    }
    std::vector<std::pair<std::string, fs::path>> files;
    const fs::path data = argv[2];
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() == ".md") continue;
        files.emplace_back("assets/" + it->path().lexically_relative(data).generic_string(),
                           it->path());
    }
    if (ec) {
        std::fprintf(stderr, "datapack: cannot list %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i)
        files.emplace_back("assets/fonts/" + fs::path(argv[i]).filename().string(), argv[i]);
    std::sort(files.begin(), files.end());  // the same archive whatever the folder's order
    return Write(argv[1], files) ? 0 : 1;
}
