/*
 * Turns label text into white textures and keeps them, with each label's layout, between frames.
 * Get compares a label with what its entry was built from and lays it out again on a difference,
 * taking one texture per span from Render, which shares textures between labels of equal face and
 * text. Labels hold plain pointers into the texture map, so a drawn label stamps its textures with
 * the frame number, and Evict then keeps them as long as the label.
 */
#include "engine/render/TextCache.h"

#include "engine/font/FontLibrary.h"
#include "engine/ui/Text.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* r, RenderStats& s) : renderer(r), stats(s) {}

CachedTexture* TextCache::Render(const std::string& text, FontFace face) {
    if (text.find_first_not_of(' ') == std::string::npos) return nullptr;
    std::unique_ptr<CachedTexture>& slot = textures[Key{face, text}];
    // A slot whose texture could not be made stays in the map, so the failure is remembered, not
    // retried.
    if (slot) return slot->texture ? slot.get() : nullptr;
    slot = std::make_unique<CachedTexture>();
    TTF_Font* font = FontLibrary::Shared().Get(face);
    if (!font) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    return MakeTexture(renderer, surface, *slot, stats);
}

const TextCache::Label& TextCache::Get(const Text& label, FontFace face, float wrapWidth,
                                       std::uint64_t frame) {
    // Keyed by the label's address; if another label later has that address, the comparison below
    // rebuilds the entry on a difference.
    Label& entry = labels[&label];
    if (!entry.built || entry.text != label.text || entry.face != face ||
        entry.wrapWidth != wrapWidth || entry.richText != label.richText) {
        entry.built = true;
        entry.text = label.text;
        entry.face = face;
        entry.wrapWidth = wrapWidth;
        entry.richText = label.richText;
        LayOutText(entry.text, entry.richText, face, wrapWidth, entry.layout);
        entry.textures.clear();
        for (const TextSpan& span : entry.layout.spans)
            entry.textures.push_back(Render(span.text, face));
    }
    entry.lastUsed = frame;
    for (CachedTexture* t : entry.textures)
        if (t) t->lastUsed = frame;
    return entry;
}

void TextCache::Evict(std::uint64_t unusedSince) {
    // Labels go first: a label still kept marks its textures as used whenever it is drawn.
    std::erase_if(labels, [&](const auto& entry) { return entry.second.lastUsed < unusedSince; });
    std::erase_if(textures,
                  [&](const auto& entry) { return entry.second->lastUsed < unusedSince; });
}

void TextCache::Clear() {
    labels.clear();
    textures.clear();
}

}  // namespace engine
