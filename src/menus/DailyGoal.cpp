/*
 * Turns the stored goal and the play history into the header line and a one-time toast. Both
 * compute today's plays and the streak afresh from the history on each call and put the numbers
 * into a localized text through Fill, so no progress is cached here.
 */
#include "menus/DailyGoal.h"

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/Localized.h"
#include "core/PlayHistory.h"
#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/StoredChoice.h"
#include "ui/Toast.h"

namespace menus {

int DailyGoal::Goal() {
    return ui::StoredChoice(GOAL_KEY, GOALS, DEFAULT_GOAL);
}

int DailyGoal::NextGoal() {
    return ui::StoreNextChoice(GOAL_KEY, GOALS, DEFAULT_GOAL);
}

std::string DailyGoal::Fill(const std::string& key, int goal, int done, int streak) {
    std::string text = core::Localized(key);
    core::FillIn(text, "{goal}", goal);
    core::FillIn(text, "{done}", done);
    core::FillIn(text, "{streak}", streak);
    return text;
}

// Must run after the play is recorded, and once per play: with a goal of 5, the fifth play gives 5
// and celebrates, the sixth gives 6 and does not, but a second call while the count is still 5
// would celebrate again.
bool DailyGoal::CelebrateIfJustMet() {
    const int goal = Goal();
    const core::StreakState state =
        core::ComputeStreak(core::PlayHistory::Days(), core::DayNumber(engine::Clock::Now()), goal);
    // Exactly the goal: the play just recorded is the one that met it; later ones are not.
    if (state.todayPlays != goal) return false;
    core::AudioManager::PlaySound(core::AudioManager::WHEEL_STOP_SOUND);
    ui::Toast::Show(CELEBRATION_ICON, Fill("goal_met", goal, state.todayPlays, state.streak));
    return true;
}

void DailyGoalLine::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void DailyGoalLine::Start() {
    if (label == nullptr) label = gameObject().GetComponent<engine::Text>();
    // The subscription is kept in a member, which ties the callback's use of `this` to this
    // component's life.
    if (core::LocalizationManager* localization = core::LocalizationManager::Instance())
        languageChanged = localization->OnLanguageChanged.SubscribeOwned([this] { Refresh(); });
    Refresh();
}

void DailyGoalLine::Refresh() {
    const int goal = DailyGoal::Goal();
    const core::StreakState state =
        core::ComputeStreak(core::PlayHistory::Days(), core::DayNumber(engine::Clock::Now()), goal);
    if (label) label->Set(DailyGoal::Fill("goal_header", goal, state.todayPlays, state.streak));
}

}  // namespace menus
