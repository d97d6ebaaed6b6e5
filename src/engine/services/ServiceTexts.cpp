/*
 * Turns the packaged JSON into a table of texts by key and a list of house ads, then looks texts
 * up by key and language. LoadPackaged reads the file and passes it to Parse, which drops a bad
 * entry with a log line and keeps the rest. Failure to read the file or its root object leaves
 * both collections empty, and Get then answers with the keys themselves.
 */
#include "engine/services/ServiceTexts.h"

#include "engine/platform/DamagedData.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
constexpr std::string_view FALLBACK_LANGUAGE = "en";

bool ReadLocalized(const JsonValue* value, LocalizedText& out) {
    if (!value || !value->is_object()) return false;
    for (const auto& [language, text] : value->items()) {
        // One value that is not a string rejects the whole table. Entries read before it remain in
        // out, so callers must discard it on false, as both here do.
        if (!text.is_string()) return false;
        out[language] = text.get<std::string>();
    }
    return true;
}

std::optional<HouseAd> ReadHouseAd(const JsonValue& entry) {
    HouseAd ad;
    const JsonValue* color = Json::Find(entry, "color");
    const auto parsed =
        color && color->is_string() ? Color::Parse(color->get<std::string>()) : std::nullopt;
    // Colour, title and body are all required; the icon is read without a check, as an ad may have
    // none.
    if (!parsed || !ReadLocalized(Json::Find(entry, "title"), ad.title) ||
        !ReadLocalized(Json::Find(entry, "body"), ad.body))
        return std::nullopt;
    ad.color = *parsed;
    ad.icon = Json::GetString(entry, "icon");
    return ad;
}
}  // namespace

ServiceTexts ServiceTexts::LoadPackaged() {
    const std::string path = Paths::Data(FILE_NAME);
    const std::optional<std::string> text = PackagedFiles::ReadAllText(path);
    if (!text) {
        Log::Error("The ad and share panels show bare text keys: ", path, " is unreadable");
        DamagedData::ReportUnreadable(path);
        return {};
    }
    std::string damage;
    ServiceTexts texts = Parse(*text, path, &damage);
    // Only a text that is not a JSON object fills damage; skipped entries are logged by Parse and
    // not reported here.
    if (!damage.empty()) DamagedData::Report(FILE_NAME, damage);
    return texts;
}

ServiceTexts ServiceTexts::Parse(std::string_view json, std::string_view source,
                                 std::string* damage) {
    ServiceTexts result;
    std::string error;
    const std::optional<JsonValue> root = Json::Parse(json, error);
    if (!root || !root->is_object()) {
        const std::string reason = root ? "not a JSON object" : error;
        Log::Error(source, ": ", reason, "; the ad and share panels show bare text keys");
        if (damage) *damage = reason;
        return result;
    }
    if (const JsonValue* texts = Json::Find(*root, "texts"); texts && texts->is_object()) {
        for (const auto& [key, value] : texts->items()) {
            LocalizedText text;
            if (ReadLocalized(&value, text))
                result.texts[key] = std::move(text);
            else
                Log::Error(source, ": text \"", key,
                           "\" is not a table of language codes to texts; skipped");
        }
    }
    if (const JsonValue* ads = Json::Find(*root, "houseAds"); ads && ads->is_array()) {
        // The logged index is the place in the file, not in the result: if entry 1 of 0 to 2 is
        // skipped, entry 2 becomes ads[1].
        for (std::size_t i = 0; i < ads->size(); ++i) {
            if (std::optional<HouseAd> ad = ReadHouseAd((*ads)[i]))
                result.ads.push_back(std::move(*ad));
            else
                Log::Error(source, ": house ad ", i,
                           " needs a colour \"#RRGGBB\", a title and a body; skipped");
        }
    }
    return result;
}

std::string ServiceTexts::Pick(const LocalizedText& text, std::string_view language) {
    // An entry that exists but is empty is returned as it is, with no fallback: only a missing
    // language leads to English.
    if (const auto found = text.find(language); found != text.end()) return found->second;
    if (const auto english = text.find(FALLBACK_LANGUAGE); english != text.end())
        return english->second;
    return {};
}

std::string ServiceTexts::Get(std::string_view key, std::string_view language) const {
    const auto found = texts.find(key);
    if (found == texts.end()) return std::string(key);
    std::string text = Pick(found->second, language);
    // Covers a text with neither language and one left empty. For key "close", {"en":"Close"}
    // asked in "fr" gives "Close", while {"en":"Close","fr":""} gives "close".
    return text.empty() ? std::string(key) : text;
}

}  // namespace engine
