#include "screens/OptionsWidgets.h"

#include "menus/CreditsPan.h"
#include "menus/Options.h"
#include "menus/ReducedMotionSwitch.h"
#include "screens/DailyGoalWidgets.h"
#include "screens/MenuWidgets.h"
#include "ui/SlidingPan.h"
#include "ui/ToggleButton.h"

namespace screens {
namespace {
constexpr float ROW_WIDTH = 560.0f;
constexpr float ROW_HEIGHT = 100.0f;

// An icon, a label and a switch on one line, as wide as the parent.
ui::ToggleButton& MakeSwitchRow(engine::GameObject& parent, const char* name, const char* icon,
                                const char* key, float offsetY) {
    engine::GameObject& row = parent.CreateChild(name);
    theme::PlaceRow(row.rectTransform(), 1.0f, ROW_HEIGHT, offsetY, 0.0f);
    engine::Image& picture = theme::MakeIcon(row, "Icon", icon);
    theme::Place(picture.rectTransform(), {0.0f, 0.5f}, {64.0f, 64.0f});
    engine::Text& label = MakeKeyLabel(row, "Label", key, theme::BODY_SIZE, theme::TEXT_DARK,
                                       engine::TextAlignment::Left);
    theme::ShrinkToFit(label);
    // Between the icon and the switch.
    auto& labelRect = label.rectTransform();
    labelRect.anchorMin = {0.0f, 0.5f};
    labelRect.anchorMax = {1.0f, 0.5f};
    labelRect.pivot = {0.0f, 0.5f};
    labelRect.sizeDelta = {-88.0f - 190.0f, 60.0f};
    labelRect.anchoredPosition = {88.0f, 0.0f};
    ui::ToggleButton& toggle = MakeToggle(row, "Toggle");
    theme::Place(toggle.rectTransform(), {1.0f, 0.5f}, toggle.rectTransform().sizeDelta,
                 {-20.0f, 0.0f});
    return toggle;
}

// An arrow of the language chooser: a round icon button whose icon fades when it has nothing to
// do, with no halo behind it.
engine::Button& MakeChooserArrow(engine::GameObject& box, const char* name, const char* icon) {
    engine::Button& arrow = theme::MakeIconButton(box, name, icon, theme::BACKGROUND);
    arrow.targetGraphic = arrow.gameObject().Find("Icon")->GetComponent<engine::Image>();
    arrow.disabledColor = {255, 255, 255, 70};
    return arrow;
}

void AddSwitches(engine::GameObject& parent, menus::Options& options, float topOffset) {
    options.soundToggle = &MakeSwitchRow(parent, "SoundRow", "sprites/icons/sound_on.svg",
                                         "options_sound", topOffset);
    options.musicToggle = &MakeSwitchRow(parent, "MusicRow", "sprites/icons/music_on.svg",
                                         "options_music", topOffset - ROW_HEIGHT);
}
}  // namespace

menus::Options& MakeOptionsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop,
                                 bool playMusic) {
    ui::SlidingPan& pan = MakeDialog(canvas, "OptionsPanel", {620.0f, 580.0f + 3.0f * ROW_HEIGHT},
                                     "options_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& options = card.AddComponent<menus::Options>();
    options.playMusic = playMusic;
    options.infoSprite = "sprites/icons/language.svg";
    engine::GameObject& switches = card.CreateChild("Switches");
    theme::PlaceRow(switches.rectTransform(), 1.0f, 5.0f * ROW_HEIGHT, -130.0f, 30.0f);
    AddSwitches(switches, options, 0.0f);
    options.adsToggle = &MakeSwitchRow(switches, "AdsRow", "sprites/icons/house_ads.svg",
                                       "options_house_ads", -2.0f * ROW_HEIGHT);
    MakeDailyGoalRow(switches, -3.0f * ROW_HEIGHT, ROW_HEIGHT);
    ui::ToggleButton& motion =
        MakeSwitchRow(switches, "ReducedMotionRow", "sprites/icons/motion.svg",
                      "options_reduced_motion", -4.0f * ROW_HEIGHT);
    motion.gameObject().AddComponent<menus::ReducedMotionSwitch>().toggle = &motion;

    engine::GameObject& divider = card.CreateChild("Divider");
    theme::Place(divider.rectTransform(), {0.5f, 1.0f}, {ROW_WIDTH, 2.0f},
                 {0.0f, -345.0f - 3.0f * ROW_HEIGHT});
    divider.AddComponent<engine::Image>().color = theme::DIVIDER;

    // The language chooser: previous, the language's name, next.
    engine::GameObject& chooser = card.CreateChild("LanguageRow");
    theme::Place(chooser.rectTransform(), {0.5f, 1.0f}, {ROW_WIDTH, 190.0f},
                 {0.0f, -360.0f - 3.0f * ROW_HEIGHT});
    engine::Text& caption =
        MakeKeyLabel(chooser, "Label", "options_language", theme::SMALL_SIZE, theme::TEXT_MUTED);
    theme::PlaceRow(caption.rectTransform(), 1.0f, 44.0f, 0.0f, 0.0f);
    engine::Image& box =
        theme::MakePanel(chooser, "Chooser", theme::BACKGROUND, theme::TOUCH_TARGET / 2.0f);
    theme::Place(box.rectTransform(), {0.5f, 0.0f}, {ROW_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 30.0f});
    box.raycastTarget = false;
    engine::Button& previous =
        MakeChooserArrow(box.gameObject(), "PreviousButton", "sprites/icons/back.svg");
    theme::Place(previous.rectTransform(), {0.0f, 0.5f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    engine::Button& next =
        MakeChooserArrow(box.gameObject(), "NextButton", "sprites/icons/next.svg");
    theme::Place(next.rectTransform(), {1.0f, 0.5f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    options.langText =
        &theme::MakeLabel(box.gameObject(), "Language", "", theme::BODY_SIZE, theme::TEXT_DARK);
    options.langText->bold = true;
    theme::Place(options.langText->rectTransform(), {0.5f, 0.5f},
                 {ROW_WIDTH - 2.0f * theme::TOUCH_TARGET, 60.0f});
    options.previousLangBtn = &previous;
    options.nextLangBtn = &next;
    previous.AddListener([&options] { options.PreviousLanguage(); });
    next.AddListener([&options] { options.NextLanguage(); });

    MakeCloseButton(card).AddListener([&options] { options.ClosePan(); });
    return options;
}

menus::Options& MakeSoundSwitches(engine::GameObject& parent, bool playMusic, float width) {
    engine::GameObject& switches = parent.CreateChild("Switches");
    switches.rectTransform().sizeDelta = {width, 2.0f * ROW_HEIGHT};
    auto& options = switches.AddComponent<menus::Options>();
    options.playMusic = playMusic;
    AddSwitches(switches, options, 0.0f);
    return options;
}

menus::CreditsPan& MakeCreditsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    ui::SlidingPan& pan =
        MakeDialog(canvas, "CreditsPanel", {640.0f, 860.0f}, "credits_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& credits = card.AddComponent<menus::CreditsPan>();
    engine::Image& logo = theme::MakeIcon(card, "Icon", "sprites/icons/credits.svg");
    theme::Place(logo.rectTransform(), {0.5f, 1.0f}, {96.0f, 96.0f}, {0.0f, -120.0f});
    engine::Text& team =
        MakeKeyLabel(card, "MadeBy", "credits_made_by", theme::BODY_SIZE, theme::TEXT_DARK);
    team.bold = true;
    theme::PlaceRow(team.rectTransform(), 1.0f, 50.0f, -230.0f, 40.0f);
    engine::Text& body = MakeKeyLabel(card, "Body", "credits_body", theme::SMALL_SIZE,
                                      theme::TEXT_MUTED, engine::TextAlignment::Top);
    theme::ShrinkToFit(body);
    theme::PlaceRow(body.rectTransform(), 1.0f, 360.0f, -300.0f, 40.0f);
    MakeOkButton(card, [&credits] { credits.ClosePan(); });
    return credits;
}

}  // namespace screens
