/*
 * Slides or pops a panel in and out and keeps the background fader, the panel sounds and the
 * back-key stack in step with it. Awake picks the off-screen start from the direction flags;
 * opening moves the panel to the centre, closing moves it back or, for bouncing panels, out of the
 * opposite side. OnLerpEnd fires when a motion completes, with true after opening and false after
 * closing.
 */
#include "ui/SlidingPan.h"

#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"
#include "ui/PanelSounds.h"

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
    // The first flag set wins, so the order of the tests matters when several are on.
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
    // The back key then closes the panel, and the close takes this entry off the stack.
    OpenPan([this] { ClosePan(); }, true);
}

void SlidingPan::OpenPan(Action action, bool playSound) {
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(true);
    Hierarchy* backStack = Hierarchy::Instance();
    // Tested before the action is moved from; a panel opened with an empty action pushes nothing
    // and so must pop nothing on closing.
    toPop = action && backStack;
    if (toPop) backStack->Push(std::move(action));
    gameObject().SetActive(true);
    if (playSound) PlayPanelSound(PanelSound::Open);
    if (pop) {
        Pop(MotionWay::In).OnComplete([this] { OnOpenFinish(); });
        return;
    }
    if (Bounces()) {
        panRect->anchoredPosition = startPos;
        MoveTo(*panRect, {0.0f, 0.0f}, BOUNCE_DURATION, MotionWay::In)
            .SetCurve(animationCurveIn)
            .OnComplete([this] { OnOpenFinish(); });
    } else {
        // From wherever the panel stands: a panel opened at the centre stays put.
        MoveTo(*panRect, {0.0f, 0.0f}, duration, MotionWay::In)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { OnOpenFinish(); });
    }
}

void SlidingPan::ClosePan() {
    PlayPanelSound(PanelSound::Close);
    ClosePanWithoutSound();
}

void SlidingPan::ClosePanWithoutSound() {
    if (pop) {
        Pop(MotionWay::Out).OnComplete([this] { OnLerpEnd.Invoke(false); });
    } else if (Bounces()) {
        // Out through the far side; the next opening starts again from startPos.
        MoveTo(*panRect, -startPos, duration, MotionWay::Out)
            .SetCurve(animationCurveOut)
            .OnComplete([this] { OnCloseFinish(); });
    } else {
        MoveTo(*panRect, startPos, duration, MotionWay::Out)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { OnCloseFinish(); });
    }
    // The entry goes as the motion starts, not at its end. Pop takes whatever is on top, so panels
    // have to close in reverse order of opening.
    Hierarchy* backStack = Hierarchy::Instance();
    if (toPop && backStack) backStack->Pop();
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(false);
}

void SlidingPan::OnOpenFinish() {
    OnLerpEnd.Invoke(true);
}

void SlidingPan::OnCloseFinish() {
    // Listeners run while the object is still active.
    OnLerpEnd.Invoke(false);
    gameObject().SetActive(false);
}

engine::Tween SlidingPan::Pop(MotionWay way) {
    const bool popIn = way == MotionWay::In;
    return Animate(
        *panRect, POP_DURATION,
        [this, popIn](float t) {
            // An exit runs the opening curve backwards: at t = 0.25 it reads the curve at 0.75.
            const float scale = animationCurveIn.Evaluate(popIn ? t : 1.0f - t);
            panRect->localScale = {scale, scale};
        },
        way);
}

}  // namespace ui
