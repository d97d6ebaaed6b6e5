#include "engine/font/FontLibrary.h"

#include "engine/font/SystemFont.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
constexpr const char* FONT_FILES[2] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
constexpr const char* FONT_FAMILY = "DejaVu Sans";

// A data folder without fonts (the source tree's, or a package that leaves them to the system)
// takes the system's copy of the same family.
std::optional<FileBytes> OpenSystemFont(bool bold) {
    const std::optional<std::string> path = FindSystemFont(FONT_FAMILY, bold);
    if (!path) return std::nullopt;
    Log::Info("The data has no ", bold ? "bold " : "", "font: using the system's ", *path);
    if (std::optional<FileBytes> mapped = FileBytes::Map(*path)) return mapped;
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadAllBytes(*path);
    if (!bytes) return std::nullopt;
    return FileBytes(std::move(*bytes));
}
}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    for (File& file : files)
        for (auto& [size, font] : file.sizes) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

bool FontLibrary::Load(File& file, bool bold) {
    for (auto& [size, font] : file.sizes) TTF_CloseFont(font);
    file.sizes.clear();
    file.dataDir = Paths::DataPath();
    const std::string path = Paths::Data(FONT_FILES[bold ? 1 : 0]);
    // A font the data does not ship is no fault: only one that is there and unreadable is told.
    file.bytes.reset();
    if (PackagedFiles::Exists(path)) file.bytes = PackagedFiles::Open(path);
    if (!file.bytes || file.bytes->empty()) file.bytes = OpenSystemFont(bold);
    if (file.bytes && file.bytes->empty()) file.bytes.reset();
    if (!file.bytes) Log::Error("Cannot read the font ", path, ": texts will not show");
    return file.bytes.has_value();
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
    if (file.dataDir != Paths::DataPath() && !Load(file, face.bold)) return nullptr;
    if (!file.bytes) return nullptr;
    if (auto it = file.sizes.find(face.pixelSize); it != file.sizes.end()) return it->second;
    SDL_RWops* memory =
        SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
    TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, face.pixelSize) : nullptr;
    if (!font)
        Log::Error("Cannot open the font ", FONT_FILES[face.bold ? 1 : 0], " at ", face.pixelSize,
                   " px: ", TTF_GetError());
    file.sizes[face.pixelSize] = font;  // a failure is remembered too: logged once
    return font;
}

}  // namespace engine
