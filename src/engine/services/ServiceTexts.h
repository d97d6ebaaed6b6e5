#pragma once
// The texts of the offline ad and social panels in each language of the game, read once from
// the packaged file services_texts.json by the offline client that owns them. A text missing in
// a language falls back to English, then to its key; a missing file is logged and leaves only the
// keys (and no house ads), so the panels still work. A damaged packaged file is also reported to
// DamagedData, for the start-up screen to say so.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

using LocalizedText = std::map<std::string, std::string, std::less<>>;  // language code -> text

// A card of the game's own, inviting the player to another part of it.
struct HouseAd {
    LocalizedText title;
    LocalizedText body;
    Color color;
    std::string icon;  // a picture of the data folder; empty: none
};

class ServiceTexts {
public:
    static constexpr const char* FILE_NAME = "services_texts.json";

    // The packaged file of the data folder.
    static ServiceTexts LoadPackaged();
    // `source` names the text in log lines. When the text is not a JSON object, `damage` (if
    // given) receives the reason.
    static ServiceTexts Parse(std::string_view json, std::string_view source,
                              std::string* damage = nullptr);

    std::string Get(std::string_view key, std::string_view language) const;
    const std::vector<HouseAd>& houseAds() const { return ads; }
    const std::map<std::string, LocalizedText, std::less<>>& all() const { return texts; }

    // The text in the language, else in English, else empty.
    static std::string Pick(const LocalizedText& text, std::string_view language);

private:
    std::map<std::string, LocalizedText, std::less<>> texts;
    std::vector<HouseAd> ads;
};

}  // namespace engine
