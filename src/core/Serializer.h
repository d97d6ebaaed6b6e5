#pragma once
// Reads and writes the save file "Data.dat" in the player's folder: the save state as compact
// JSON, enciphered with Rijndael under the fixed key phrase, ciphertext only. No instances.
//
// Saving never leaves the player without a readable file: the new file is written beside the
// old one and renamed over it, and the previous file is kept as "Data.dat.bak". Loading falls
// back from a file that cannot be deciphered or parsed to the backup, then to a new save; a bad
// file is renamed aside ("Data.dat.damaged-<date>-<time>"), never deleted.

#include <string>

#include "core/CatalogueData.h"
#include "core/GameData.h"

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

    // Writes the save state; false (logged) when the file could not be written, in which case the
    // previous file is still on disk as the backup. The player hears of a failure once
    // (SaveFailureNotice).
    static bool Save(const GameData& toSerialize);
    // The same file, enciphered now and written by a worker thread within milliseconds, so the
    // frame does not wait for the disk; false (logged) when it cannot be enciphered. Save and
    // Load wait for it.
    static bool SaveInBackground(const GameData& toSerialize);

    // The saved state, extended with fresh records where the catalogue has grown since it was
    // written. A first start creates, writes and returns a new save shaped like `tests`. Always
    // returns a usable state: with unusable key settings it neither reads nor writes a file.
    static GameData Load(const Catalogue& tests);

private:
    static bool Write(const GameData& toSerialize);
};

}  // namespace core
