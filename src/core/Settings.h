#pragma once
// The game's fixed settings from the packaged "settings.json": the save file's key phrase and
// vector, the connectivity probe's address and the ad network identifiers. Read once on first use
// (and again if the data folder changes, as it does between tests); the same on every device.
// Every key is the field's name; a missing key stays empty (the content validator reports it).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

constexpr const char* SETTINGS_FILE = "settings.json";
constexpr std::size_t SAVE_KEY_LENGTH = 32;  // AES-256
constexpr std::size_t SAVE_IV_LENGTH = 16;   // one AES block

struct Settings {
    // The save cipher: 32 and 16 printable ASCII characters. Changing them makes every existing
    // save unreadable.
    std::string saveKeyPhrase;
    std::string saveIV;
    // A well-known address, requested every 3 s to tell whether the internet can be reached.
    std::string connectivityProbeAddress;
    std::string adAppId;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedVideoAdUnitId;
    // False switches every ad off: nothing loads, every show fails, rewarded videos report Failed.
    bool adsEnabled = true;
    // The game's page in the store, opened by the rate prompt.
    std::string storePageAddress;
    // Why the file gave no settings (missing, not JSON); empty when it was read.
    std::string loadError;

    // The settings of the current data folder (Paths::Data).
    static const Settings& Current();
    // Stands in for the file's settings until the data folder changes (tests keep the probe on
    // this machine this way).
    static void Override(Settings settings);
    // Nothing when the text is not a JSON object; a key of the wrong type adds to `issues`.
    static std::optional<Settings> Parse(std::string_view text, std::vector<std::string>& issues);
};

}  // namespace core
