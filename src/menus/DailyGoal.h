#pragma once
// The daily goal: how many levels, tests or riddles a day the player aims at (3, 5 or 10, kept in
// the preferences), today's progress towards it and the streak of local calendar days it was
// met, as one line of the main menu header. DailyGoalLine
// lives on that label and dies with its screen; it reads the play history when the screen opens and
// when the goal or the language changes, never per frame.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Text;
}

namespace menus {

class DailyGoal {
public:
    static constexpr const char* GOAL_KEY = "daily_goal";
    static constexpr std::array<int, 3> GOALS{3, 5, 10};
    static constexpr int DEFAULT_GOAL = 5;
    static constexpr const char* CELEBRATION_ICON = "sprites/icons/star.svg";

    // The stored goal; the default when none or an unknown one is stored.
    static int Goal();
    // Stores the goal after the current one (3, 5, 10, then 3 again) and returns it.
    static int NextGoal();
    // The text of `key` with "{goal}" (and "{done}", "{streak}") filled in.
    static std::string Fill(const std::string& key, int goal, int done = 0, int streak = 0);
    // Called once a play is recorded: when it is the one that meets today's goal, a toast says so
    // with a sound. True when it celebrated.
    static bool CelebrateIfJustMet();
};

class DailyGoalLine : public engine::Component, public engine::SceneSingleton<DailyGoalLine> {
public:
    engine::Text* label = nullptr;  // the label of this object

    // Reads today's progress and the streak again.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Subscription languageChanged;
};

}  // namespace menus
