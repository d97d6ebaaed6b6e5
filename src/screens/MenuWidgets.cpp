#include "screens/MenuWidgets.h"

#include "engine/ui/Canvas.h"
#include "menus/ProgressUpdater.h"
#include "screens/LevelLayout.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"
#include "ui/ToggleButton.h"

namespace screens {
namespace {
constexpr engine::Color BLACK{0x00, 0x00, 0x00, 0xFF};
constexpr engine::Color SWITCH_OFF{0xB0, 0xBE, 0xC5, 0xFF};  // blue grey 200
}  // namespace

// The sheet covers the canvas and starts fully black. It is kept out of hit testing, so it does
// not take taps meant for what lies under it.
ui::Fade& MakeFade(engine::GameObject& canvas) {
    engine::GameObject& object = canvas.CreateChild("Fade");
    object.rectTransform().Stretch();
    auto& image = object.AddComponent<engine::Image>();
    image.color = BLACK;
    image.raycastTarget = false;
    return object.AddComponent<ui::Fade>();
}

void MakeHierarchy(engine::Scene& scene) {
    scene.CreateObject("Hierarchy").AddComponent<ui::Hierarchy>();
}

// The pan sits on the card itself, so the returned component's object is the place for content and
// for a controller. The backdrop is a reference, so a dialog has one from the start.
ui::SlidingPan& MakeDialog(engine::GameObject& canvas, const std::string& name, engine::Vec2 size,
                           const std::string& titleKey, ui::DarkBackgroundFader& backdrop) {
    engine::Image& card = theme::MakePanel(canvas, name);
    theme::Place(card.rectTransform(), {0.5f, 0.5f}, size);
    engine::GameObject& object = card.gameObject();
    engine::Text& title =
        MakeKeyLabel(object, "Title", titleKey, theme::HEADING_SIZE, theme::TEXT_DARK);
    title.bold = true;
    theme::ShrinkToFit(title);
    // Centred clear of the close button in the corner, however large the text size makes it.
    theme::PlaceRow(title.rectTransform(), 1.0f, 80.0f, -theme::MARGIN,
                    theme::TOUCH_TARGET + 24.0f);
    // Popped from nothing: the card stays active at scale 0 while closed, so its controller
    // wakes with the screen.
    card.rectTransform().localScale = {0.0f, 0.0f};
    auto& pan = object.AddComponent<ui::SlidingPan>();
    pan.pop = true;
    pan.darkBackgroundFader = &backdrop;
    return pan;
}

engine::Button& MakeCloseButton(engine::GameObject& card) {
    engine::Button& close =
        theme::MakeIconButton(card, "CloseButton", "sprites/icons/close.svg", theme::BACKGROUND);
    // The button reaches `TOUCH_TARGET` + 16 in from the right edge. The dialog title keeps
    // `TOUCH_TARGET` + 24 free on its sides, so 8 remain between them.
    theme::Place(close.rectTransform(), {1.0f, 1.0f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {-16.0f, -16.0f});
    return close;
}

// A click does just what `onClick` does, so closing the dialog is up to the caller.
void MakeOkButton(engine::GameObject& card, std::function<void()> onClick) {
    engine::Button& ok = MakeKeyButton(card, "OkButton", "ok");
    theme::Place(ok.rectTransform(), {0.5f, 0.0f}, {320.0f, theme::TOUCH_TARGET}, {0.0f, 36.0f});
    ok.AddListener(std::move(onClick));
}

ui::Toast& MakeToast(engine::GameObject& canvas, ToastPlace place) {
    constexpr float HEIGHT = 88.0f;
    constexpr float MARGIN = 24.0f;  // from the screen's edges, and around the label
    engine::Image& pill = theme::MakePanel(canvas, "Toast", theme::TEXT_DARK, HEIGHT / 2.0f);
    pill.color.a = 235;
    // Where nothing it announces can be: on a play screen, under the top bar, above every panel
    // and question; on the level screen, over the top bar (for a second), clear of the counter,
    // the instruction, the question and every panel; on a menu, near the bottom edge below the
    // cards and panels.
    switch (place) {
        case ToastPlace::UnderTopBar:
            theme::Place(pill.rectTransform(), {0.5f, 1.0f}, {400.0f, HEIGHT}, {0.0f, -170.0f});
            break;
        case ToastPlace::OverTopBar:
            // Near the top edge, so a two-line message grows down clear of the counter.
            theme::Place(pill.rectTransform(), {0.5f, 1.0f}, {400.0f, HEIGHT}, {0.0f, -8.0f});
            break;
        case ToastPlace::NearBottom:
            theme::Place(pill.rectTransform(), {0.5f, 0.0f}, {400.0f, HEIGHT}, {0.0f, 60.0f});
            break;
    }
    pill.raycastTarget = false;
    pill.rectTransform().localScale = {0.0f, 0.0f};
    engine::GameObject& object = pill.gameObject();
    auto& toast = object.AddComponent<ui::Toast>();
    toast.maxWidth = engine::Canvas::REFERENCE_WIDTH - 2.0f * MARGIN;
    toast.labelInsetWidth = 96.0f;
    toast.labelInsetHeight = MARGIN;
    toast.ToastIcon = &theme::MakeIcon(object, "Icon", "");
    theme::Place(toast.ToastIcon->rectTransform(), {0.0f, 0.5f}, {56.0f, 56.0f}, {28.0f, 0.0f});
    toast.ToastDescription =
        &theme::MakeLabel(object, "Text", "", theme::BODY_SIZE, theme::TEXT_LIGHT);
    // Long messages wrap rather than shrink: every toast reads at one size.
    toast.ToastDescription->wrap = true;
    auto& text = toast.ToastDescription->rectTransform();
    text.Stretch();
    text.sizeDelta = {-toast.labelInsetWidth, 0.0f};
    text.anchoredPosition = {30.0f, 0.0f};
    return toast;
}

// Drawn in the off state, with the grey track and the thumb at the left. The colours for both
// states are handed to the toggle component, which gets the clicks.
ui::ToggleButton& MakeToggle(engine::GameObject& parent, const std::string& name) {
    // A slim track under a round thumb that rests over its ends, as switches are drawn on phones.
    constexpr engine::Vec2 TRACK{150.0f, 52.0f};
    constexpr float THUMB = 64.0f;
    engine::Image& track = theme::MakePanel(parent, name, SWITCH_OFF, TRACK.y / 2.0f);
    track.rectTransform().sizeDelta = TRACK;
    engine::GameObject& object = track.gameObject();
    // The thumb is a white face in a thin grey rim, so it stands out on a white card too.
    engine::Image& thumb = theme::MakePanel(object, "Disk", theme::DIVIDER, THUMB / 2.0f);
    thumb.rectTransform().sizeDelta = {THUMB, THUMB};
    // Works out to -(75 - 16) = -59. The thumb's left edge is then at -59 - 32 = -91, which is 16
    // past the track's end at -75.
    thumb.rectTransform().anchoredPosition = {-(TRACK.x / 2.0f - THUMB / 4.0f), 0.0f};
    thumb.raycastTarget = false;
    engine::Image& face =
        theme::MakePanel(thumb.gameObject(), "Face", theme::SURFACE, THUMB / 2.0f - 3.0f);
    // 6 smaller than the thumb, which leaves a rim of 3 all round; the radius is reduced by the
    // same 3 to keep both circles concentric.
    face.rectTransform().sizeDelta = {THUMB - 6.0f, THUMB - 6.0f};
    face.raycastTarget = false;
    // The touch target is larger than the drawing.
    engine::GameObject& hit = object.CreateChild("HitArea");
    // 20 wider than the track at each end, so it also covers the overhanging thumb. The button
    // itself is on the track object, the parent of this area.
    hit.rectTransform().sizeDelta = {TRACK.x + 40.0f, theme::TOUCH_TARGET};
    hit.AddComponent<engine::Graphic>();
    auto& toggle = object.AddComponent<ui::ToggleButton>();
    toggle.backgroundColorOn = theme::SUCCESS;
    toggle.backgroundColorOff = SWITCH_OFF;
    object.AddComponent<engine::Button>().AddListener([&toggle] { toggle.OnClick(); });
    return toggle;
}

// The updater goes on `owner` and the drawing under `row`, so the two may be different objects.
// Without the percentage the bar takes the full row and `progressText` is not set.
menus::ProgressUpdater& MakeProgressBar(engine::GameObject& owner, engine::GameObject& row,
                                        engine::Color color, bool withPercent) {
    auto& updater = owner.AddComponent<menus::ProgressUpdater>();
    const float percentWidth = withPercent ? 110.0f : 0.0f;
    engine::Image& track = theme::MakePanel(row, "Bar", theme::DIVIDER, 12.0f);
    track.raycastTarget = false;
    auto& rect = track.rectTransform();
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    // With the pivot at the left, the width given up comes off the right end alone. A row of 560
    // gets a bar of 450 from its left edge; a centred pivot would cut 55 from each end.
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = {-percentWidth, 24.0f};
    engine::Image& fill = theme::MakePanel(track.gameObject(), "Fill", color, 12.0f);
    fill.rectTransform().Stretch();
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    updater.progressFill = &fill;
    if (withPercent) {
        engine::Text& percent = theme::MakeLabel(row, "Percent", "0 %", theme::SMALL_SIZE,
                                                 theme::TEXT_MUTED, engine::TextAlignment::Right);
        percent.wrap = false;
        percent.bold = true;
        // 110 - 8 = 102 wide at the right edge, which leaves a gap of 8 after the bar.
        theme::Place(percent.rectTransform(), {1.0f, 0.5f}, {percentWidth - 8.0f, 40.0f});
        updater.progressText = &percent;
    }
    return updater;
}

}  // namespace screens
