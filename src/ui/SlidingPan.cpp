#include "ui/SlidingPan.h"

#include "core/AudioManager.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"

namespace ui {
void SlidingPan::Awake() {
    panRect = &rectTransform();
    const engine::GameObject* canvas = scene().Find("Canvas");
    if (!canvas) {
        engine::Log::Error("Panel ", gameObject().Path(),
                           " found no Canvas: it opens and closes in place");
        return;
    }
    const engine::Vec2 size = canvas->rectTransform().Size();
    if (left) {
        startPos = {-size.x - OFF_SCREEN_MARGIN, 0.0f};
    } else if (right) {
        startPos = {size.x + OFF_SCREEN_MARGIN, 0.0f};
    } else if (leftBouncing) {
        startPos = {-size.x - OFF_SCREEN_MARGIN, 0.0f};
    } else if (downBouncing) {
        startPos = {0.0f, size.y + OFF_SCREEN_MARGIN};
    } else if (flash) {
        startPos = {size.x + OFF_SCREEN_MARGIN, 0.0f};
        duration = 0.0f;
    }
}

void SlidingPan::OpenPan() {
    OpenPan([this] { ClosePan(); }, true);
}

void SlidingPan::OpenPan(Action action, bool playSound) {
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(true);
    Hierarchy* backStack = Hierarchy::Instance();
    toPop = action && backStack;
    if (toPop) backStack->Push(std::move(action));
    gameObject().SetActive(true);
    if (playSound) core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    if (ReducedMotion()) {
        panRect->anchoredPosition = {0.0f, 0.0f};
        panRect->localScale = {1.0f, 1.0f};
        OnOpenFinish();
        return;
    }
    if (pop) {
        StartRoutine(PopIt(POP_DURATION, true));
        return;
    }
    if (Bounces()) {
        panRect->anchoredPosition = startPos;
        engine::Tween::Move(*panRect, {0.0f, 0.0f}, BOUNCE_DURATION)
            .SetCurve(animationCurveIn)
            .OnComplete([this] { OnOpenFinish(); });
    } else {
        // From wherever the panel stands: a panel opened at the centre stays put.
        engine::Tween::Move(*panRect, {0.0f, 0.0f}, duration)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { OnOpenFinish(); });
    }
}

void SlidingPan::ClosePan() {
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    ClosePanWithoutSound();
}

void SlidingPan::ClosePanWithoutSound() {
    if (ReducedMotion()) {
        LeaveAtOnce();
    } else if (pop) {
        StartRoutine(PopIt(POP_DURATION, false));
    } else if (Bounces()) {
        // Out through the far side; the next opening starts again from startPos.
        engine::Tween::Move(*panRect, -startPos, duration)
            .SetCurve(animationCurveOut)
            .OnComplete([this] { OnCloseFinish(); });
    } else {
        engine::Tween::Move(*panRect, startPos, duration)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { OnCloseFinish(); });
    }
    Hierarchy* backStack = Hierarchy::Instance();
    if (toPop && backStack) backStack->Pop();
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(false);
}

void SlidingPan::LeaveAtOnce() {
    // Where each motion would have left it, so the next opening (either way) starts right.
    if (pop) {
        panRect->localScale = {0.0f, 0.0f};
        OnLerpEnd.Invoke(false);
        return;
    }
    panRect->anchoredPosition = Bounces() ? -startPos : startPos;
    OnCloseFinish();
}

void SlidingPan::OnOpenFinish() {
    OnLerpEnd.Invoke(true);
}

void SlidingPan::OnCloseFinish() {
    OnLerpEnd.Invoke(false);
    gameObject().SetActive(false);
}

engine::Routine SlidingPan::PopIt(float popDuration, bool popIn) {
    float elapsed = 0.0f;
    while (elapsed < popDuration) {
        const float t = popIn ? elapsed / popDuration : (popDuration - elapsed) / popDuration;
        const float scale = animationCurveIn.Evaluate(t);
        panRect->localScale = {scale, scale};
        elapsed += engine::Time::deltaTime;
        if (elapsed > popDuration) break;
        co_await engine::NextFrame();
    }
    const float end = popIn ? 1.0f : 0.0f;
    panRect->localScale = {end, end};
    OnLerpEnd.Invoke(popIn);
}

}  // namespace ui
