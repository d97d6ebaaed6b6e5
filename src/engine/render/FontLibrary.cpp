/*
 * Opens fonts on demand and keeps one for each weight and pixel size. Get starts SDL_ttf on first
 * use, has Load read the weight's file into memory, then answers from that weight's table of
 * sizes, opening a font from the bytes when the size is new. After a change of data folder the
 * next Get of a weight closes its old fonts, so a returned pointer must not be kept across one.
 */
#include "engine/render/FontLibrary.h"

#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
constexpr const char* FONT_FILES[2] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    for (File& file : files)
        for (auto& [size, font] : file.sizes) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

bool FontLibrary::Load(File& file, const char* relativePath) {
    // Open fonts still read from the old bytes, so they close before the bytes are replaced.
    for (auto& [size, font] : file.sizes) TTF_CloseFont(font);
    file.sizes.clear();
    // Set even when reading fails, so a missing file is tried once, not on every call.
    file.dataDir = Paths::DataPath();
    const std::string path = Paths::Data(relativePath);
    std::ifstream in(path, std::ios::binary);
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (file.bytes.empty()) Log::Error("Cannot read the font ", path, ": texts will not show");
    return !file.bytes.empty();
}

TTF_Font* FontLibrary::Get(FontFace face) {
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error("Cannot start the font library: ", TTF_GetError());
            return nullptr;
        }
        ttfStarted = true;
    }
    File& file = files[face.bold ? 1 : 0];
    if (file.dataDir != Paths::DataPath() && !Load(file, FONT_FILES[face.bold ? 1 : 0]))
        return nullptr;
    if (file.bytes.empty()) return nullptr;
    if (auto it = file.sizes.find(face.pixelSize); it != file.sizes.end()) return it->second;
    SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, face.pixelSize) : nullptr;
    if (!font)
        Log::Error("Cannot open the font ", FONT_FILES[face.bold ? 1 : 0], " at ", face.pixelSize,
                   " px: ", TTF_GetError());
    file.sizes[face.pixelSize] = font;  // a failure is remembered too: logged once
    return font;
}

}  // namespace engine
