#pragma once
// The game's two fonts (regular and bold) opened through SDL_ttf at every pixel size asked for.
// The font files are mapped once (read when they come from an archive), from the data or else
// from the system (fontconfig); SDL_ttf
// needs no window, so text is measured in headless runs too. One for the process, reached
// through Shared(); the fonts close at exit.

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/font/FontFace.h"
#include "engine/platform/FileBytes.h"

namespace engine {

class FontLibrary {
public:
    static FontLibrary& Shared();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // nullptr when the font file is missing or damaged (logged once per data folder).
    TTF_Font* Get(FontFace face);

private:
    FontLibrary() = default;

    struct File {
        std::string dataDir;  // the data folder the bytes came from (or were missing from)
        std::optional<FileBytes> bytes;  // nothing when missing
        std::map<int, TTF_Font*> sizes;
    };
    bool Load(File& file, bool bold);

    File files[2];  // regular, bold
    bool ttfStarted = false;
};

}  // namespace engine
