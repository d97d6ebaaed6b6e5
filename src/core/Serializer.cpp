/*
 * Saves by giving the state to SaveSnapshot and queueing a job that makes the text, enciphers it
 * and leaves the bytes to BackgroundWriter; loads by trying the save, then its backup, then
 * creating a new state. Saving and loading both check the cipher settings before they touch a
 * file. Load and Save reset the snapshot to the whole state, which is what later calls of
 * SaveInBackground build on when they name only the changed tests.
 */
#include "core/Serializer.h"

#include <exception>
#include <optional>

#include "core/Rijndael.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"
#include "core/Settings.h"
#include "core/WriteFailureNotice.h"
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

// The state stored in the file's bytes, or nothing (with the reason logged) when it cannot be used.
std::optional<GameData> ReadSaveFile(const std::string& path,
                                     const std::optional<std::vector<std::uint8_t>>& bytes) {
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
    // Second check after the cipher: bytes can decipher without an error and still give text that
    // is no save. `data` is local, so a state read halfway is dropped.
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
    // Comes first because settings that failed to load have empty keys too, and the length message
    // would hide the real cause.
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
std::vector<std::uint8_t> Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

// Has the writer make the file of the snapshot's newest state.
void QueueSave() {
    // The cipher's settings are read here: the worker touches nothing but the snapshot.
    auto produce = [key = Ascii(Serializer::JSON_ENCRYPTED_KEY()),
                    iv = Ascii(Settings::Current().saveIV)]()
        -> std::optional<engine::BackgroundWriter::Bytes> {
        try {
            // The text is made when the job runs, not when it is queued: of two jobs waiting, the
            // first already writes the newest state and the second finds nothing new to apply.
            return Rijndael::EncryptStringToBytes(SaveSnapshot::Shared().Text(), key, iv);
        } catch (const std::exception& e) {
            engine::Log::Error("The save cannot be enciphered: ", e.what());
            return std::nullopt;
        }
    };
    const std::string path = engine::Paths::Persistent(Serializer::SAVE_FILE);
    engine::BackgroundWriter::Write(path, std::move(produce), path + Serializer::BACKUP_SUFFIX);
}

}  // namespace

bool Serializer::LastSaveFailed() {
    return engine::BackgroundWriter::LastWriteFailed(engine::Paths::Persistent(SAVE_FILE));
}

bool Serializer::SaveInBackground(const GameData& state, std::span<const TestPlace> changedTests) {
    // The write runs beside the frames: the player hears of a failed one at the next checkpoint.
    WriteFailureNotice::Save().Record(!LastSaveFailed());
    if (!CipherSettingsUsable()) return false;
    SaveSnapshot::Shared().HandOver(state, changedTests);
    QueueSave();
    // True means queued, not written; the result of this write is read by the next call through
    // LastSaveFailed.
    return true;
}

bool Serializer::Save(const GameData& toSerialize) {
    bool saved = CipherSettingsUsable();
    if (saved) {
        SaveSnapshot::Shared().Reset(toSerialize);
        QueueSave();
        // Without the wait, LastSaveFailed would answer for an earlier write.
        engine::BackgroundWriter::WaitUntilWritten();
        saved = !LastSaveFailed();
    }
    WriteFailureNotice::Save().Record(saved);
    return saved;
}

GameData Serializer::Load(const Catalogue& tests) {
    // The new state is returned without Save, so files that another key might still open stay as
    // they are.
    if (!CipherSettingsUsable()) return CreateNewSave(tests);
    // A write still queued could be renaming these files, or be using one of the temporaries
    // removed below.
    engine::BackgroundWriter::WaitUntilWritten();
    const std::string path = engine::Paths::Persistent(SAVE_FILE);
    engine::Files::RemoveTemporariesOf(path);
    for (const std::string& candidate : {path, path + BACKUP_SUFFIX}) {
        if (!engine::Files::Exists(candidate)) continue;
        const std::optional<std::vector<std::uint8_t>> bytes =
            engine::Files::ReadAllBytes(candidate);
        if (std::optional<GameData> data = ReadSaveFile(candidate, bytes)) {
            // A state from the backup counts as changed, so the writer is not told that Data.dat
            // already holds it and the next save writes the file again.
            bool changed = candidate != path;
            if (changed) engine::Log::Warning("Loaded the backup save ", candidate);
            if (ExtendToCatalogue(*data, tests)) {
                changed = true;
                engine::Log::Info("The save has grown to the catalogue's shape");
            }
            if (ClampToPlay(*data)) {
                changed = true;
                engine::Log::Warning("The save held values play cannot reach; they are clamped");
            }
            // A save of the state as loaded writes nothing.
            if (!changed) engine::BackgroundWriter::KnowContent(path, *bytes);
            // Comes after extending and clamping, so that the snapshot's records and recorded
            // shape are those of the state the game receives.
            SaveSnapshot::Shared().Reset(*data);
            return std::move(*data);
        }
        // Reached only when this candidate gave no state. With a damaged Data.dat and a good
        // backup, the first is renamed and the second is loaded from where it is.
        SetAside(candidate);
    }
    GameData created = CreateNewSave(tests);
    // The result is not needed here: Save records a failure for the player's notice, and the game
    // starts with the new state either way.
    Save(created);
    return created;
}

}  // namespace core
