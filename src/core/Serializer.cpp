/*
 * Moves the save state between memory and the save file. A save passes through Encode, which makes
 * JSON and enciphers it, and then goes to disk either at once or through the background writer.
 * Load tries the main file and then the backup, sets aside one it cannot use, fits the state it
 * gets to the catalogue and the value ranges, and falls back to a new save. Both directions first
 * check the cipher settings, and direct file work waits for a pending background write.
 */
#include "core/Serializer.h"

#include <exception>
#include <optional>

#include "core/Rijndael.h"
#include "core/SaveFailureNotice.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"
#include "core/Settings.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace core {
namespace {
bool CipherSettingsUsable() {
    const std::string problem = Serializer::SettingsProblem();
    if (problem.empty()) return true;
    engine::Log::Error(problem, " The save file is left untouched");
    return false;
}

// The state stored in one file, or nothing (with the reason logged) when it cannot be used.
std::optional<GameData> ReadSaveFile(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    // Caught ahead of Decrypt, which raises std::invalid_argument for empty bytes, so that the log
    // names the real cause.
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

std::string Serializer::SettingsProblem() {
    const Settings& settings = Settings::Current();
    // The load error goes first, as it names the cause where the length message would only tell of
    // its effect.
    if (!settings.loadError.empty()) return settings.loadError;
    if (settings.saveKeyPhrase.size() == SAVE_KEY_LENGTH &&
        settings.saveIV.size() == SAVE_IV_LENGTH)
        return {};
    return std::string("In ") + SETTINGS_FILE +
           ", the save cipher settings \"saveKeyPhrase\" and \"saveIV\" must hold " +
           std::to_string(SAVE_KEY_LENGTH) + " and " + std::to_string(SAVE_IV_LENGTH) +
           " characters.";
}

const std::string& Serializer::JSON_ENCRYPTED_KEY() {
    return Settings::Current().saveKeyPhrase;
}

namespace {
// The save file's bytes, or nothing (logged) when the state cannot be enciphered.
std::optional<std::vector<std::uint8_t>> Encode(const GameData& toSerialize) {
    if (!CipherSettingsUsable()) return std::nullopt;
    try {
        return Rijndael::Encrypt(ToSaveJson(toSerialize), Serializer::JSON_ENCRYPTED_KEY());
    } catch (const std::exception& e) {
        engine::Log::Error("The save cannot be enciphered: ", e.what());
        return std::nullopt;
    }
}
}  // namespace

bool Serializer::SaveInBackground(const GameData& toSerialize) {
    std::optional<std::vector<std::uint8_t>> bytes = Encode(toSerialize);
    // The write runs beside the frames: the player hears of a failed one at the next checkpoint.
    SaveFailureNotice::Record(bytes && !engine::BackgroundWriter::LastWriteFailed());
    // Comes after Record, so a state that cannot be enciphered also counts as a failed save.
    if (!bytes) return false;
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    // The bytes are given up to the writer and must not be used here afterwards. The true below
    // means handed over, not written.
    engine::BackgroundWriter::Write(path, std::move(*bytes), path + BACKUP_SUFFIX);
    return true;
}

bool Serializer::Save(const GameData& toSerialize) {
    const bool saved = Write(toSerialize);
    SaveFailureNotice::Record(saved);
    return saved;
}

bool Serializer::Write(const GameData& toSerialize) {
    const std::optional<std::vector<std::uint8_t>> encoded = Encode(toSerialize);
    if (!encoded) return false;
    const std::vector<std::uint8_t>& bytes = *encoded;
    // A checkpoint still being written goes first, so this newer state is the one that stays.
    engine::BackgroundWriter::WaitUntilWritten();
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    // The old file becomes the backup before the new one is written, so a failed write still
    // leaves a save to load. A failed move is logged and the write goes on.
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
    engine::BackgroundWriter::WaitUntilWritten();
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    // Follows the wait, so that no background write is still using a temporary file.
    engine::Files::RemoveTemporariesOf(path);
    for (const std::string& candidate : {path, path + BACKUP_SUFFIX}) {
        if (!engine::Files::Exists(candidate)) continue;
        if (std::optional<GameData> data = ReadSaveFile(candidate)) {
            if (candidate != path) engine::Log::Warning("Loaded the backup save ", candidate);
            // The growth and the clamping below change the state in memory; they reach the disk at
            // the next save.
            if (ExtendToCatalogue(*data, tests))
                engine::Log::Info("The save has grown to the catalogue's shape");
            if (ClampToPlay(*data))
                engine::Log::Warning("The save held values play cannot reach; they are clamped");
            return std::move(*data);
        }
        // Frees the name as well: with a bad main file out of the way, the next Write finds
        // nothing to move and does not replace the good backup.
        SetAside(candidate);
    }
    GameData created = CreateNewSave(tests);
    // The result is not needed: a failed write is logged and told by Save, and play starts with
    // the new state all the same.
    Save(created);
    return created;
}

}  // namespace core
