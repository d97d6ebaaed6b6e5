#pragma once
// Texts as textures, and the layout of every label drawn. A text texture is made once per
// content, font and pixel size, in white, and tinted when drawn; a label's layout and textures
// are rebuilt only when its text, size or width changes. Owned by the renderer; what no frame
// has used for a while is destroyed.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/CachedTexture.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text;

class TextCache {
public:
    // One label as last set: what it was set from, its lines and the texture of each span.
    struct Label {
        std::string text;
        FontFace face;
        float wrapWidth = 0.0f;
        bool richText = false;
        TextLayout layout;
        std::vector<CachedTexture*> textures;  // one per span; nullptr for a blank span
        std::uint64_t lastUsed = 0;
        bool built = false;
    };

    TextCache(SDL_Renderer* renderer, RenderStats& stats);

    // The label set at this face and wrap width (pixels; 0: no wrapping), marked used this frame.
    const Label& Get(const Text& label, FontFace face, float wrapWidth, std::uint64_t frame);

    void Evict(std::uint64_t unusedSince);
    void Clear();

private:
    struct Key {
        FontFace face;
        std::string text;
        // Spelled out: the web build's standard library has no three-way string comparison.
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.face, a.text) < std::tie(b.face, b.text);
        }
    };

    CachedTexture* Render(const std::string& text, FontFace face);

    SDL_Renderer* renderer;
    RenderStats& stats;
    std::map<Key, std::unique_ptr<CachedTexture>> textures;
    std::unordered_map<const Text*, Label> labels;
};

}  // namespace engine
