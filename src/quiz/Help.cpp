/*
 * Sells the help options of a quiz level for coins and keeps track of which ones the current
 * question has used. A purchase needs a level that takes help and a balance that pays, and goes
 * through HandleHelpBtnClick, which charges, saves and shows it; the effects lie with
 * LevelController, LevelHearts and the explanation panel. LevelController calls InitAtNewQuestion
 * for a new question and reads isTimeFrozen and explaining in its own Update to hold the timer.
 * The first-play pages take a separate path, which ends by handing the level back through
 * SetLevelActive.
 */
#include "quiz/Help.h"

#include "core/AudioManager.h"
#include "core/CurrentSelection.h"
#include "core/DataController.h"
#include "core/Localized.h"
#include "core/SelectedTest.h"
#include "economy/CoinsDisplay.h"
#include "economy/LevelShopPan.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "quiz/ExplanationBtn.h"
#include "quiz/ExplanationPan.h"
#include "quiz/HelpOption.h"
#include "quiz/LevelController.h"
#include "quiz/LevelHearts.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"

namespace quiz {
namespace {
using core::Localized;
constexpr float SKIP_RESET_DELAY = 1.0f;

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// The explanation flags of the level played, when the save holds one for question expIndex.
std::vector<bool>* ExplainedFlags(int expIndex) {
    core::TestItemDataSaved* test = core::SelectedSavedTest();
    core::LevelButtonData* level =
        test ? core::ItemAt(test->levelButtonDataList,
                            core::currentSelection.clickedLevelButtonIndex)
             : nullptr;
    // The index is checked here, so IsExplained and SetExplained may use it on the returned flags
    // without a check of their own.
    return level && core::HasIndex(level->isExplained, expIndex) ? &level->isExplained : nullptr;
}
}  // namespace

void Help::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

// Counts the freeze down only while the level is active, so the seconds spent on an answer's
// correction do not use it up. Once more than 15 seconds have been counted the timer runs again,
// and time freeze can be bought a second time on the same question.
void Help::Update() {
    if (!isTimeFrozen) return;
    const LevelController* level = LevelController::Instance();
    if (!level || !level->IsLevelActive()) return;
    frozenTime += engine::Time::deltaTime;
    if (frozenTime > freezeInterval) {
        isTimeFrozen = false;
        frozenTime = 0.0f;
        // An explanation has used up every option of the question: the timer is stopped anyway.
        if (explaining) return;
        if (timeBtn) timeBtn->interactable = true;
        time = false;
    }
}

// The used flags must be cleared before UpdateHelpBtnState, which leaves the fifty-fifty and vote
// buttons untouched while their flags are set. With a clock that spans the questions, time and
// frozenTime stay as they are, so a freeze bought 5 seconds ago still has 10 to run.
void Help::InitAtNewQuestion(bool clockSpansQuestions) {
    if (!clockSpansQuestions) {
        explaining = false;
        explanation = false;
        time = false;
        if (timeBtn) timeBtn->interactable = true;
        frozenTime = 0.0f;
        isTimeFrozen = false;
    }
    skip = false;
    fifty = false;
    vote = false;
    if (ExplanationBtn::HasExplanations()) {
        if (const LevelController* level = LevelController::Instance())
            explanationItem = level->FetchExplanationData();
        // Read before the buttons are refreshed: an explanation already owned keeps its button lit
        // whatever the balance.
        isAlreadyExplained = IsExplained(explanationItem.expIndex);
        if (explanationBtn) explanationBtn->DoDot(isAlreadyExplained);
    }
    UpdateHelpBtnState();
}

bool Help::LevelTakesHelp() {
    const LevelController* level = LevelController::Instance();
    return level && level->IsLevelActive() && !level->IsMemorising();
}

// Has a side effect, so the handlers test it last: a tap on a used option or in an inactive level
// must not open the shop. With 80 coins, a time freeze at 90 opens it and returns false.
bool Help::CanPay(HelpOption helpOption) {
    if (core::DataController::CoinBalance() >= Price(helpOption)) return true;
    if (economy::ShopPanManager* shop = economy::LevelShopPan::Instance()) shop->OpenShop();
    return false;
}

// The freeze adds nothing to the time left; it makes LevelController::Update skip its countdown
// until Update here ends it.
void Help::OnTimeBtnClick() {
    if (time || !LevelTakesHelp() || !CanPay(HelpOption::TIME_ADDITION)) return;
    time = true;
    HandleHelpBtnClick(HelpOption::TIME_ADDITION);
    isTimeFrozen = true;
}

void Help::OnFiftyBtnClick() {
    if (fifty || !LevelTakesHelp() || !CanPay(HelpOption::FIFTY)) return;
    fifty = true;
    HandleHelpBtnClick(HelpOption::FIFTY);
    LevelController::Instance()->OnFifityBtnClick();
}

void Help::OnVoteBtnClick() {
    if (vote || !LevelTakesHelp() || !CanPay(HelpOption::VOTE)) return;
    vote = true;
    HandleHelpBtnClick(HelpOption::VOTE);
    LevelController::Instance()->OnVoteBtnClick();
}

// The charge comes before the level moves on, because OnSkipBtnClick can bring up the next
// question at once, and InitAtNewQuestion then lights the buttons by the reduced balance.
void Help::OnSkipBtnClick() {
    if (skip || !LevelTakesHelp() || !CanPay(HelpOption::SKIP)) return;
    skip = true;
    HandleHelpBtnClick(HelpOption::SKIP);
    LevelController::Instance()->OnSkipBtnClick();
    StartRoutine(ClearSkip());
}

engine::Routine Help::ClearSkip() {
    co_await engine::Wait{SKIP_RESET_DELAY};
    skip = false;
}

// No used flag is kept for hearts, so several can be bought on one question as long as LevelHearts
// accepts them.
void Help::OnHeartBtnClick() {
    if (!LevelTakesHelp() || !CanPay(HelpOption::HEART)) return;
    LevelHearts* hearts = LevelHearts::Instance();
    // The hearts decide (and say why not): a refused heart costs nothing.
    if (hearts && hearts->OnHeartsBtnClick()) HandleHelpBtnClick(HelpOption::HEART);
}

// Three cases: an explanation already shown on this question just reopens, even when the level
// takes no help; one owned from before is shown without charge; otherwise it is bought first.
void Help::OnExplanationBtnClick() {
    if (explanation) {
        if (explanationPan) explanationPan->OpenPan(explanationItem);
        return;
    }
    if (!LevelTakesHelp()) return;
    isAlreadyExplained = IsExplained(explanationItem.expIndex);
    if (!isAlreadyExplained) {
        if (!CanPay(HelpOption::EXPLANATION)) return;
        // Ownership is recorded before the charge, so the checkpoint saved in HandleHelpBtnClick
        // comes after the flag is set. It also keeps the button lit: with 250 coins, 50 remain
        // after paying, below the price of 200, yet the explanation can still be reopened.
        isAlreadyExplained = true;
        SetExplained(explanationItem.expIndex);
        if (explanationBtn) explanationBtn->DoDot(true);
        HandleHelpBtnClick(HelpOption::EXPLANATION);
    }
    ShowExplanation(explanationItem);
}

// Setting explaining holds the timer until a later InitAtNewQuestion clears it. The vote bars are
// asked from the level directly, past HandleHelpBtnClick, so they cost nothing. The flags at the
// end make the handlers of the other four options return early, and the heart button is left
// alone.
void Help::ShowExplanation(const core::ExplanationItem& item) {
    explaining = true;
    SetInteractable(skipBtn, false);
    SetInteractable(voteBtn, false);
    SetInteractable(fiftyBtn, false);
    SetInteractable(timeBtn, false);
    if (LevelController* level = LevelController::Instance()) level->OnVoteBtnClick();
    if (explanationPan) explanationPan->OpenPan(item);
    explanation = true;
    time = true;
    fifty = true;
    vote = true;
    skip = true;
}

// Works from the balance alone for skip, but passes over a used fifty-fifty or vote, which would
// otherwise light up again after another purchase.
void Help::UpdateHelpBtnState() {
    const int coins = core::DataController::CoinBalance();
    if (!fifty) SetInteractable(fiftyBtn, coins >= Price(HelpOption::FIFTY));
    if (!vote) SetInteractable(voteBtn, coins >= Price(HelpOption::VOTE));
    SetInteractable(skipBtn, coins >= Price(HelpOption::SKIP));
    if (ExplanationBtn::HasExplanations())
        SetInteractable(expBtn, isAlreadyExplained || coins >= Price(HelpOption::EXPLANATION));
}

void Help::HandleHelpBtnClick(HelpOption helpOption) {
    if (core::DataController* data = core::DataController::Instance())
        data->gameData.AddCoins(-Price(helpOption));
    core::DataController::SaveCheckpoint();
    if (coinsDisplay) coinsDisplay->UpdateCoinsDisplay();
    OnHelpBtnClick(helpOption);
}

void Help::OnHelpBtnClick(HelpOption helpOption) {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    // Must run before the switch: it may light the button of the option just bought, such as skip,
    // which the switch then turns off.
    UpdateHelpBtnState();
    switch (helpOption) {
        case HelpOption::TIME_ADDITION:
            ui::Toast::Show(timeAdditionIcon, "+ 15 s");
            SetInteractable(timeBtn, false);
            break;
        case HelpOption::FIFTY:
            ui::Toast::Show(fiftyIcon, "50 / 50");
            SetInteractable(fiftyBtn, false);
            break;
        case HelpOption::HEART:
            ui::Toast::Show(heartIcon, Localized("l_add"));
            break;
        case HelpOption::SKIP:
            ui::Toast::Show(skipIcon, Localized("skipped"));
            SetInteractable(skipBtn, false);
            break;
        case HelpOption::VOTE:
            ui::Toast::Show(voteIcon, "Votes ...");
            SetInteractable(voteBtn, false);
            break;
        case HelpOption::EXPLANATION:
            ui::Toast::Show(explanationIcon, Localized("explanation"));
            break;
    }
}

bool Help::IsExplained(int expIndex) {
    const std::vector<bool>* flags = ExplainedFlags(expIndex);
    return flags && (*flags)[static_cast<std::size_t>(expIndex)];
}

// Does nothing but log when the save has no flag at this index; the explanation is still shown for
// the question.
void Help::SetExplained(int expIndex) {
    if (std::vector<bool>* flags = ExplainedFlags(expIndex)) {
        (*flags)[static_cast<std::size_t>(expIndex)] = true;
        core::SelectedSavedTestChanged();
    } else {
        engine::Log::Error("The save holds no explanation flag for question ", expIndex,
                           ": the purchase is not kept");
    }
}

void Help::ShowIndications() {
    StartRoutine(ShowIndicationsPan());
}

// Runs while StartPlay holds the level inactive, so each way out has to lead to
// SetLevelActive(true). The pages are marked as shown before they open, with the arithmetic test
// told apart from the other levels.
engine::Routine Help::ShowIndicationsPan() {
    co_await engine::Wait{INDICATIONS_DELAY};
    LevelController* level = LevelController::Instance();
    if (core::DataController* data = core::DataController::Instance())
        data->gameData.SetIndicationsShown(level && level->arithmetic);
    if (!indicationsPan) {
        engine::Log::Error("Help has no help pages to show; the level goes on without them");
        // Without this the level would stay inactive, with neither its timer nor its answers
        // working.
        if (level) level->SetLevelActive(true);
        co_return;
    }
    indicationObj = &scene().Instantiate(indicationsPan, indicationParent, "IndicationsPan");
    co_await engine::Wait{INDICATIONS_OPEN_DELAY};
    if (auto* pan = indicationObj->GetComponent<ui::SlidingPan>()) {
        // OnGotItBtnClick is handed to the panel as well as bound to the button, so both routes
        // lift the dimming and resume the level.
        pan->OpenPan([this] { OnGotItBtnClick(); }, true);
    } else {
        engine::Log::Error("The help pages have no sliding panel on their root");
    }
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(true);
}

void Help::OnGotItBtnClick() {
    if (indicationObj) {
        if (auto* pan = indicationObj->GetComponent<ui::SlidingPan>()) pan->ClosePan();
    }
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(false);
    if (LevelController* level = LevelController::Instance()) level->SetLevelActive(true);
}

}  // namespace quiz
