#include "quiz/Help.h"

#include "core/DataController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "quiz/LevelController.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/SlidingPan.h"

namespace quiz {

void Help::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void Help::Update() {
    if (!isTimeFrozen) return;
    const LevelController* level = LevelController::Instance();
    if (!level || !level->IsLevelActive()) return;
    frozenTime += engine::Time::deltaTime;
    if (frozenTime > freezeInterval) {
        isTimeFrozen = false;
        if (timeBtn) timeBtn->interactable = true;
        time = false;
        frozenTime = 0.0f;
    }
}

void Help::InitAtNewQuestion(bool isArithmetic) {
    if (!isArithmetic) {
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
}

void Help::ShowIndications() { StartRoutine(ShowIndicationsPan()); }

engine::Routine Help::ShowIndicationsPan() {
    co_await engine::Wait{INDICATIONS_DELAY};
    if (core::DataController* data = core::DataController::Instance()) data->gameData.areIndicationsShown = true;
    if (!indicationsPan) {
        engine::Log::Error("Help has no help pages to show; the level goes on without them");
        if (LevelController* level = LevelController::Instance()) level->SetLevelActive(true);
        co_return;
    }
    indicationObj = &scene().Instantiate(indicationsPan, indicationParent, "IndicationsPan");
    co_await engine::Wait{INDICATIONS_OPEN_DELAY};
    if (auto* pan = indicationObj->GetComponent<ui::SlidingPan>()) {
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
