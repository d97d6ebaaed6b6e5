// Renders the game's SVG icon to a square PNG for desktops that want a bitmap:
// `iconpng ICON.svg SIZE OUT.png`. Run by the build.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconpng ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "iconpng: SIZE must be 16 to 1024 pixels\n");
        return 2;
    }
    SDL_RWops* svg = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(svg, size, size) : nullptr;
    if (svg) SDL_RWclose(svg);
    if (!surface || surface->w != size || surface->h != size) {
        std::fprintf(stderr, "iconpng: cannot render %s at %dx%d: %s\n", argv[1], size, size,
                     surface ? "not square" : SDL_GetError());
        SDL_FreeSurface(surface);
        return 1;
    }
    const int saved = IMG_SavePNG(surface, argv[3]);
    SDL_FreeSurface(surface);
    if (saved != 0) {
        std::fprintf(stderr, "iconpng: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}
