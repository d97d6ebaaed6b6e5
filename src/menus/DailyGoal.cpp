#include "menus/DailyGoal.h"

#include <algorithm>

#include "core/LocalizationManager.h"
#include "core/Localized.h"
#include "core/PlayHistory.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace menus {
int DailyGoal::Goal() {
    const int stored = engine::Prefs::GetInt(GOAL_KEY, DEFAULT_GOAL);
    return std::find(GOALS.begin(), GOALS.end(), stored) != GOALS.end() ? stored : DEFAULT_GOAL;
}

int DailyGoal::NextGoal() {
    const auto at = std::find(GOALS.begin(), GOALS.end(), Goal());
    const int next = at + 1 == GOALS.end() ? GOALS.front() : *(at + 1);
    engine::Prefs::SetInt(GOAL_KEY, next);
    return next;
}

std::string DailyGoal::Fill(const std::string& key, int goal, int done, int streak) {
    std::string text = core::Localized(key);
    core::FillField(text, "{goal}", goal);
    core::FillField(text, "{done}", done);
    core::FillField(text, "{streak}", streak);
    return text;
}

void DailyGoalLine::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void DailyGoalLine::Start() {
    if (label == nullptr) label = gameObject().GetComponent<engine::Text>();
    if (core::LocalizationManager* localization = core::LocalizationManager::Instance())
        languageChanged = localization->OnLanguageChanged.SubscribeOwned([this] { Refresh(); });
    Refresh();
}

void DailyGoalLine::Refresh() {
    const int goal = DailyGoal::Goal();
    const core::StreakState state =
        core::ComputeStreak(core::PlayHistory::Days(), core::DayNumber(engine::Clock::Now()), goal);
    engine::ShowText(label, DailyGoal::Fill("goal_header", goal, state.todayPlays, state.streak));
}

}  // namespace menus
