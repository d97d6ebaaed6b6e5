#pragma once
// Tells the player, once, that their progress is not reaching the disk: the first failed save
// shows a toast on the current screen (or, on a screen without one, at the next failed
// checkpoint that has one). Later saves keep being tried; one that succeeds ends the streak, so a
// new failure is told again. Process-wide state; no instances.

namespace core {

class SaveFailureNotice {
public:
    static constexpr const char* KEY = "save_failed";
    static constexpr const char* ICON = "sprites/icons/cross.svg";

    // After every save attempt.
    static void Record(bool saved);
};

}  // namespace core
