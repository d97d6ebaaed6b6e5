#pragma once
// Reads and writes the save file "Data.dat" in the player's folder: the save state as compact
// JSON, enciphered with Rijndael under the fixed key phrase, ciphertext only. No instances.
//
// Saving never leaves the player without a readable file: the writer (BackgroundWriter) first
// renames the previous file to "Data.dat.bak", then writes the new bytes to a temporary file
// beside it, syncs it and renames that to "Data.dat"; a write that fails or is cut short leaves
// the previous state in the backup. Loading falls back from a file that is missing or cannot be
// deciphered or parsed to the backup, then to a new save; a bad file is renamed aside
// ("Data.dat.damaged-<date>-<time>"), never deleted.

#include <span>
#include <string>

#include "core/CatalogueData.h"
#include "core/GameData.h"
#include "core/SaveSnapshot.h"

namespace core {

class Serializer {
public:
    static constexpr const char* SAVE_FILE = "Data.dat";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    // The key phrase: the "saveKeyPhrase" setting, the same on every device.
    static const std::string& JSON_ENCRYPTED_KEY();

    // Why the settings give no usable save cipher (the settings file missing or damaged, a key
    // of the wrong length); empty when the save file can be read and written.
    static std::string SettingsProblem();

    // Writes the save state and returns once it is on disk; false (logged) when the file could
    // not be written, in which case the previous file is still on disk as the backup. Nothing is
    // written when the file already holds this state. The player hears of a failure once
    // (WriteFailureNotice).
    static bool Save(const GameData& toSerialize);
    // The same file, written by the worker thread within milliseconds. The frame hands over only
    // the state's small parts (coins, flags, IQ and arithmetic results) and the level records of
    // `changedTests`, so its share does not grow with the save; the text, the cipher and the
    // write happen on the worker. The quiz records of every other test must be as the last Load
    // or Save left them: a state whose tree of records is shaped otherwise is handed over whole.
    // False (logged) when the settings give no cipher. A failed write is told at the next save.
    // Save and Load wait for it.
    static bool SaveInBackground(const GameData& state, std::span<const TestPlace> changedTests);
    // The last save that has finished could not be written.
    static bool LastSaveFailed();

    // The saved state, extended with fresh records where the catalogue has grown since it was
    // written. A first start creates, writes and returns a new save shaped like `tests`. Always
    // returns a usable state: with unusable key settings it neither reads nor writes a file.
    static GameData Load(const Catalogue& tests);
};

}  // namespace core
