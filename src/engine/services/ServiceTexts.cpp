#include "engine/services/ServiceTexts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
constexpr std::string_view FALLBACK_LANGUAGE = "en";

bool ReadLocalized(const nlohmann::json& value, LocalizedText& out) {
    if (!value.is_object()) return false;
    for (const auto& [language, text] : value.items()) {
        if (!text.is_string()) return false;
        out[language] = text.get<std::string>();
    }
    return true;
}
}  // namespace

ServiceTexts ServiceTexts::LoadPackaged() {
    const std::string path = Paths::Data(FILE_NAME);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read ", path, ": the ad and share panels show bare text keys");
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

ServiceTexts ServiceTexts::Parse(std::string_view json, std::string_view source) {
    ServiceTexts result;
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(source, " is not a JSON object: the ad and share panels show bare text keys");
        return result;
    }
    if (const auto texts = root.find("texts"); texts != root.end() && texts->is_object()) {
        for (const auto& [key, value] : texts->items()) {
            LocalizedText text;
            if (ReadLocalized(value, text)) result.texts[key] = std::move(text);
            else Log::Error(source, ": text \"", key, "\" is not a table of language codes to texts; skipped");
        }
    }
    if (const auto ads = root.find("houseAds"); ads != root.end() && ads->is_array()) {
        for (std::size_t i = 0; i < ads->size(); ++i) {
            const nlohmann::json& entry = (*ads)[i];
            HouseAd ad;
            const bool ok = entry.is_object() && entry.contains("color") && entry["color"].is_string() &&
                            entry.contains("title") && ReadLocalized(entry["title"], ad.title) &&
                            entry.contains("body") && ReadLocalized(entry["body"], ad.body);
            const auto color = ok ? Color::Parse(entry["color"].get<std::string>()) : std::nullopt;
            if (!color) {
                Log::Error(source, ": house ad ", i, " needs a colour \"#RRGGBB\", a title and a body; skipped");
                continue;
            }
            ad.color = *color;
            result.ads.push_back(std::move(ad));
        }
    }
    return result;
}

std::string ServiceTexts::Pick(const LocalizedText& text, std::string_view language) {
    if (const auto found = text.find(language); found != text.end()) return found->second;
    if (const auto english = text.find(FALLBACK_LANGUAGE); english != text.end()) return english->second;
    return {};
}

std::string ServiceTexts::Get(std::string_view key, std::string_view language) const {
    const auto found = texts.find(key);
    if (found == texts.end()) return std::string(key);
    std::string text = Pick(found->second, language);
    return text.empty() ? std::string(key) : text;
}

}  // namespace engine
