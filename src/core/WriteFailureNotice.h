#pragma once
// Tells the player, once, that one of their files is not reaching the disk: the save (their
// progress) or the play history, each in its own words. The first failed write shows a toast on
// the current screen (or, on a screen without one, at the next failed write that has one).
// Later writes keep being tried; one that succeeds ends the streak, so a new failure is told
// again. Two process-wide notices, one per file.

namespace core {

class WriteFailureNotice {
public:
    static constexpr const char* SAVE_KEY = "save_failed";
    static constexpr const char* HISTORY_KEY = "history_failed";
    static constexpr const char* ICON = "sprites/icons/cross.svg";

    static WriteFailureNotice& Save();
    static WriteFailureNotice& History();

    // After every write of the notice's file.
    void Record(bool written);

private:
    explicit WriteFailureNotice(const char* key) : key(key) {}

    const char* key;
    bool told = false;
};

}  // namespace core
