/*
 * Keeps one Settings in memory together with the path it came from, and reads the file again only
 * when the data folder gives another path. Override stores that same path, which is why Current
 * then returns the given settings without reading. The reference from Current is to this one
 * object, so its values change on a reload or an override. There is no lock: the save job is given
 * copies of the key and vector for that reason.
 */
#include "core/Settings.h"

#include "core/JsonFields.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"

namespace core {

std::optional<Settings> Settings::Parse(std::string_view text, std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    Settings settings;
    const JsonFields fields(*root, "", issues);
    fields.Read("saveKeyPhrase", settings.saveKeyPhrase);
    fields.Read("saveIV", settings.saveIV);
    fields.Read("connectivityProbeAddress", settings.connectivityProbeAddress);
    fields.Read("adAppId", settings.adAppId);
    fields.Read("bannerAdUnitId", settings.bannerAdUnitId);
    fields.Read("interstitialAdUnitId", settings.interstitialAdUnitId);
    fields.Read("rewardedVideoAdUnitId", settings.rewardedVideoAdUnitId);
    fields.Read("adsEnabled", settings.adsEnabled);
    fields.Read("storePageAddress", settings.storePageAddress);
    return settings;
}

namespace {
std::string loadedFrom;
Settings current;
}  // namespace

void Settings::Override(Settings settings) {
    loadedFrom = engine::Paths::Data(SETTINGS_FILE);
    current = std::move(settings);
}

const Settings& Settings::Current() {
    const std::string path = engine::Paths::Data(SETTINGS_FILE);
    if (path == loadedFrom) return current;

    // Set before reading, so a missing or damaged file is reported once and not again at each
    // call.
    loadedFrom = path;
    // Drops the values of the folder before, which would otherwise remain after a failed read.
    current = Settings{};
    const std::optional<std::string> text = engine::PackagedFiles::ReadAllText(path);
    if (!text) {
        const bool there = engine::PackagedFiles::Exists(path);
        current.loadError = std::string("The settings file ") + SETTINGS_FILE +
                            (there ? " is damaged." : " is missing.");
        if (there) {
            engine::DamagedData::Report(SETTINGS_FILE, "not a readable file");
        } else {
            engine::DamagedData::ReportMissing(SETTINGS_FILE);
        }
        return current;
    }
    std::vector<std::string> issues;
    if (std::optional<Settings> parsed = Parse(*text, issues)) {
        current = std::move(*parsed);
    } else {
        current.loadError = std::string("The settings file ") + SETTINGS_FILE + " is damaged.";
    }
    // Only the first issue goes into the report, while the log gets them all: three keys of the
    // wrong type make one report and three log lines.
    if (!issues.empty() || !current.loadError.empty())
        engine::DamagedData::Report(SETTINGS_FILE, issues.empty() ? "unusable" : issues.front());
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    return current;
}

}  // namespace core
