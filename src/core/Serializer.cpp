#include "core/Serializer.h"

#include <exception>
#include <optional>

#include "core/Rijndael.h"
#include "core/SaveFailureNotice.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"
#include "core/Settings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace core {
namespace {
bool CipherSettingsUsable() {
    const Settings& settings = Settings::Current();
    if (settings.saveKeyPhrase.size() == SAVE_KEY_LENGTH &&
        settings.saveIV.size() == SAVE_IV_LENGTH)
        return true;
    engine::Log::Error("The save cipher settings \"saveKeyPhrase\" and \"saveIV\" must hold ",
                       SAVE_KEY_LENGTH, " and ", SAVE_IV_LENGTH,
                       " characters; the save file is left untouched");
    return false;
}

// The state stored in one file, or nothing (with the reason logged) when it cannot be used.
std::optional<GameData> ReadSaveFile(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) {
        // What a kill between creating the file and writing it leaves.
        engine::Log::Error("The save ", path, " is empty: there is no progress in it to read");
        return std::nullopt;
    }
    std::string text;
    try {
        text = Rijndael::Decrypt(*bytes, Serializer::JSON_ENCRYPTED_KEY());
    } catch (const std::exception& e) {
        engine::Log::Error("The save ", path, " cannot be deciphered: ", e.what());
        return std::nullopt;
    }
    GameData data;
    std::string error;
    if (!ReadSaveJson(text, data, error)) {
        engine::Log::Error("The save ", path, " is not a save state: ", error);
        return std::nullopt;
    }
    return data;
}

// Renames a file that cannot be loaded out of the way, under a name no other file has.
void SetAside(const std::string& path) {
    if (const std::optional<std::string> aside = engine::Files::SetAside(path)) {
        engine::Log::Warning("Kept the unreadable save as ", *aside);
    } else {
        engine::Log::Error("Cannot rename the unreadable save ", path, " aside");
    }
}
}  // namespace

const std::string& Serializer::JSON_ENCRYPTED_KEY() {
    return Settings::Current().saveKeyPhrase;
}

bool Serializer::Save(const GameData& toSerialize) {
    const bool saved = Write(toSerialize);
    SaveFailureNotice::Record(saved);
    return saved;
}

bool Serializer::Write(const GameData& toSerialize) {
    if (!CipherSettingsUsable()) return false;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Rijndael::Encrypt(ToSaveJson(toSerialize), JSON_ENCRYPTED_KEY());
    } catch (const std::exception& e) {
        engine::Log::Error("The save cannot be enciphered: ", e.what());
        return false;
    }
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    if (engine::Files::Exists(path) && !engine::Files::Move(path, path + BACKUP_SUFFIX))
        engine::Log::Warning("Cannot keep the previous save as a backup");
    if (!engine::Files::WriteAllBytes(path, bytes)) {
        engine::Log::Error("The save ", path, " cannot be written");
        return false;
    }
    return true;
}

GameData Serializer::Load(const Catalogue& tests) {
    if (!CipherSettingsUsable()) return CreateNewSave(tests);
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    engine::Files::RemoveTemporariesOf(path);
    for (const std::string& candidate : {path, path + BACKUP_SUFFIX}) {
        if (!engine::Files::Exists(candidate)) continue;
        if (std::optional<GameData> data = ReadSaveFile(candidate)) {
            if (candidate != path) engine::Log::Warning("Loaded the backup save ", candidate);
            if (ExtendToCatalogue(*data, tests))
                engine::Log::Info("The save has grown to the catalogue's shape");
            if (ClampToPlay(*data))
                engine::Log::Warning("The save held values play cannot reach; they are clamped");
            return std::move(*data);
        }
        SetAside(candidate);
    }
    GameData created = CreateNewSave(tests);
    Save(created);
    return created;
}

}  // namespace core
