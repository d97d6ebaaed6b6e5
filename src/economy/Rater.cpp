/*
 * Decides on each occasion whether to ask for a rating: the player must not have rated, the
 * internet must be reachable, and the stored countdown must have run out. IsDue moves that
 * countdown, so it must be called just once per occasion.
 */
#include "economy/Rater.h"

#include "core/Settings.h"
#include "economy/AdsManager.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Browser.h"
#include "ui/SlidingPan.h"

namespace economy {

void Rater::Awake() {
    raterObj = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void Rater::OpenRater() {
    if (engine::Prefs::GetInt(RATED_KEY) != 1) ShowAPIRateFinal();
}

void Rater::OpenRaterOnceGone(ui::SlidingPan& covered) {
    if (engine::Prefs::GetInt(RATED_KEY) == 1) return;
    if (!IsDue()) {
        gameObject().SetActive(false);
        return;
    }
    coveredGone = covered.OnLerpEnd.SubscribeOwned([this](bool center) {
        if (center) return;
        // Dropped at the first departure, so later closings of that panel do not show the prompt
        // again.
        coveredGone.Reset();
        Show();
    });
}

void Rater::ShowAPIRateFinal() {
    if (!IsDue()) {
        gameObject().SetActive(false);
        return;
    }
    Show();
}

bool Rater::IsDue() {
    const AdsManager* ads = AdsManager::Instance();
    // The countdown comes last: an occasion without internet does not use up a step.
    return ads && ads->isInternetConnexionOn && CanShowRateIt();
}

void Rater::Show() {
    gameObject().SetActive(true);
    StartRoutine(RateAppShow());
}

bool Rater::CanShowRateIt() {
    if (engine::Prefs::GetInt(FIRST_TIME_KEY) == 0) {
        engine::Prefs::SetInt(COUNTER_KEY, initialLaunchCount);
        engine::Prefs::SetInt(FIRST_TIME_KEY, 1);
    }
    const int n = engine::Prefs::GetInt(COUNTER_KEY);
    // From 20, nineteen occasions store 19 down to 1 and return false; the twentieth reads 1 and
    // is due. The counter then stays put, so the prompt remains due until the player answers.
    if (n - 1 < 1) return true;
    engine::Prefs::SetInt(COUNTER_KEY, n - 1);
    return false;
}

engine::Routine Rater::RateAppShow() {
    co_await engine::Wait{SHOW_DELAY};
    if (raterObj) raterObj->OpenPan();
}

void Rater::OnRateBtnClick() {
    engine::Prefs::SetInt(RATED_KEY, 1);
    engine::Browser::Open(GetRateURL());
    if (raterObj) raterObj->ClosePan();
}

void Rater::OnRemindMeBtnClick() {
    engine::Prefs::SetInt(COUNTER_KEY, remindLaterLaunchCount);
    if (raterObj) raterObj->ClosePan();
}

std::string Rater::GetRateURL() {
    return core::Settings::Current().storePageAddress;
}

}  // namespace economy
