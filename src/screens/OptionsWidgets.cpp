/*
 * Builds the options dialog, a sound and music block for any parent object, and the credits
 * dialog. Option rows come in two kinds on a common MakeRow layout: switches, and buttons that
 * step through values. The sound, music and house ads toggles go to the Options component, which
 * also handles the language chooser, whereas the reading preferences and the daily goal bypass it
 * through callbacks stored on their own row. Rows sit at fixed multiples of ROW_HEIGHT, so the row
 * count, the offsets and the card height have to change together.
 */
#include "screens/OptionsWidgets.h"

#include "core/Localized.h"
#include "menus/CreditsPan.h"
#include "menus/CyclingChooser.h"
#include "menus/DailyGoal.h"
#include "menus/Options.h"
#include "menus/PreferenceSwitch.h"
#include "screens/MenuWidgets.h"
#include "ui/Motion.h"
#include "ui/OneSizeLabels.h"
#include "ui/ReadingOptions.h"
#include "ui/SlidingPan.h"
#include "ui/ToggleButton.h"

namespace screens {
namespace {
constexpr float ROW_WIDTH = 560.0f;
constexpr float ROW_HEIGHT = 100.0f;
constexpr float CHOOSER_WIDTH = 206.0f;
// Counts the rows above the divider, choosers included: sound, music, ads, daily goal, text size,
// contrast and motion. MakeOptionsPanel sizes the card and places the divider and language row
// from it, so a new row needs this raised by one and the next free offset.
constexpr int SWITCH_ROWS = 7;

// A row as wide as the parent with an icon and a label, leaving `control` units on its right.
engine::GameObject& MakeRow(engine::GameObject& parent, const char* name, const char* icon,
                            const char* key, float offsetY, float control) {
    engine::GameObject& row = parent.CreateChild(name);
    theme::PlaceRow(row.rectTransform(), 1.0f, ROW_HEIGHT, offsetY, 0.0f);
    engine::Image& picture = theme::MakeIcon(row, "Icon", icon);
    theme::Place(picture.rectTransform(), {0.0f, 0.5f}, {64.0f, 64.0f});
    engine::Text& label = MakeKeyLabel(row, "Label", key, theme::BODY_SIZE, theme::TEXT_DARK,
                                       engine::TextAlignment::Left);
    theme::ShrinkToFit(label);
    // Between the icon and the control.
    auto& labelRect = label.rectTransform();
    labelRect.anchorMin = {0.0f, 0.5f};
    labelRect.anchorMax = {1.0f, 0.5f};
    labelRect.pivot = {0.0f, 0.5f};
    // The anchors span the row, so the width is the row's minus 88 and the control: in the
    // 560-wide options rows a switch (182) leaves 290 units and a chooser (222) leaves 250. The 88
    // is the 64-unit icon and a gap of 24.
    labelRect.sizeDelta = {-88.0f - control, 60.0f};
    labelRect.anchoredPosition = {88.0f, 0.0f};
    return row;
}

// An icon, a label and a switch on one line.
ui::ToggleButton& MakeSwitchRow(engine::GameObject& parent, const char* name, const char* icon,
                                const char* key, float offsetY) {
    // The switch and a gap before it.
    engine::GameObject& row = MakeRow(parent, name, icon, key, offsetY, 182.0f);
    ui::ToggleButton& toggle = MakeToggle(row, "Toggle");
    // Keeps the track size set by MakeToggle. The inset of 20 leaves room for the thumb, which
    // rests 16 units past the track's end: its centre is 59 from the middle and its radius 32,
    // against a half track of 75.
    theme::Place(toggle.rectTransform(), {1.0f, 0.5f}, toggle.rectTransform().sizeDelta,
                 {-20.0f, 0.0f});
    return toggle;
}

// A switch bound to a stored choice.
void MakePreferenceRow(engine::GameObject& parent, const char* name, const char* icon,
                       const char* key, float offsetY, std::function<bool()> read,
                       std::function<void(bool)> write) {
    ui::ToggleButton& toggle = MakeSwitchRow(parent, name, icon, key, offsetY);
    auto& binding = toggle.gameObject().AddComponent<menus::PreferenceSwitch>();
    binding.toggle = &toggle;
    binding.read = std::move(read);
    binding.write = std::move(write);
}

// An icon, a label and a button stepping through a stored choice's values.
menus::CyclingChooser& MakeChooserRow(engine::GameObject& parent, const char* name,
                                      const char* icon, const char* key, float offsetY) {
    engine::GameObject& row = MakeRow(parent, name, icon, key, offsetY, CHOOSER_WIDTH + 16.0f);
    engine::Button& button = theme::MakeButton(row, "ChooserButton", "", theme::PRIMARY);
    theme::Place(button.rectTransform(), {1.0f, 0.5f}, {CHOOSER_WIDTH, 80.0f});
    auto& chooser = button.gameObject().AddComponent<menus::CyclingChooser>();
    // The button is made with an empty text and its caption child is looked up by name, so this
    // depends on theme::MakeButton naming that child "Label".
    chooser.label =
        &theme::ShrinkToFit(*button.gameObject().Find("Label")->GetComponent<engine::Text>());
    // The handler runs on a tap, by which time the caller has set advance and describe on the
    // returned chooser.
    button.AddListener([&chooser] { chooser.OnClick(); });
    return chooser;
}

// Fills rows 3 to 6 of the switch list, after sound, music and ads in rows 0 to 2; the offsets
// assume that the parent's top is the top of row 0.
void AddReadingRows(engine::GameObject& switches) {
    menus::CyclingChooser& goal =
        MakeChooserRow(switches, "DailyGoalRow", "sprites/icons/check.svg", "options_daily_goal",
                       -3.0f * ROW_HEIGHT);
    goal.advance = [] {
        menus::DailyGoal::NextGoal();
        // Instance may be null, and then there is no line to redraw; otherwise the goal line is
        // refreshed right after the change.
        if (menus::DailyGoalLine* line = menus::DailyGoalLine::Instance()) line->Refresh();
    };
    goal.describe = [] { return menus::DailyGoal::Fill("goal_per_day", menus::DailyGoal::Goal()); };
    menus::CyclingChooser& size =
        MakeChooserRow(switches, "TextSizeRow", "sprites/icons/text_size.svg", "options_text_size",
                       -4.0f * ROW_HEIGHT);
    size.advance = [] { ui::NextTextSize(); };
    // Reads the size at each call rather than capturing it, so the text follows a change made by
    // advance.
    size.describe = [] {
        std::string text = core::Localized("options_text_size_value");
        core::FillIn(text, "{percent}", ui::TextSizePercent());
        return text;
    };
    MakePreferenceRow(switches, "HighContrastRow", "sprites/icons/contrast.svg",
                      "options_high_contrast", -5.0f * ROW_HEIGHT, ui::HighContrast,
                      ui::SetHighContrast);
    MakePreferenceRow(switches, "ReducedMotionRow", "sprites/icons/motion.svg",
                      "options_reduced_motion", -6.0f * ROW_HEIGHT, ui::ReducedMotion,
                      ui::SetReducedMotion);
}

void AddSwitches(engine::GameObject& parent, menus::Options& options, float topOffset) {
    options.soundToggle = &MakeSwitchRow(parent, "SoundRow", "sprites/icons/sound_on.svg",
                                         "options_sound", topOffset);
    options.musicToggle = &MakeSwitchRow(parent, "MusicRow", "sprites/icons/music_on.svg",
                                         "options_music", topOffset - ROW_HEIGHT);
    // The pair reads as one: "Musique" is drawn at the size "Effets sonores" fits.
    auto& oneSize = parent.AddComponent<ui::OneSizeLabels>();
    // The lookup paths repeat the row names used above and need the rows to exist, so rename both
    // together and keep this after the MakeSwitchRow calls.
    for (const char* row : {"SoundRow/Label", "MusicRow/Label"})
        oneSize.labels.push_back(parent.Find(row)->GetComponent<engine::Text>());
}
}  // namespace

menus::Options& MakeOptionsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop,
                                 bool playMusic) {
    // The base height of 580 covers two rows; the other five add 500. The card is then 1080 high,
    // the switches end at 830, the divider is at 845 and the language row runs from 860 to 1050.
    constexpr float extraRows = SWITCH_ROWS - 2;
    ui::SlidingPan& pan =
        MakeDialog(canvas, "OptionsPanel", {620.0f, 580.0f + extraRows * ROW_HEIGHT},
                   "options_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& options = card.AddComponent<menus::Options>();
    options.playMusic = playMusic;
    options.infoSprite = "sprites/icons/language.svg";
    engine::GameObject& switches = card.CreateChild("Switches");
    theme::PlaceRow(switches.rectTransform(), 1.0f, SWITCH_ROWS * ROW_HEIGHT, -130.0f, 30.0f);
    AddSwitches(switches, options, 0.0f);
    options.adsToggle = &MakeSwitchRow(switches, "AdsRow", "sprites/icons/house_ads.svg",
                                       "options_house_ads", -2.0f * ROW_HEIGHT);
    AddReadingRows(switches);

    engine::GameObject& divider = card.CreateChild("Divider");
    theme::Place(divider.rectTransform(), {0.5f, 1.0f}, {ROW_WIDTH, 2.0f},
                 {0.0f, -345.0f - extraRows * ROW_HEIGHT});
    divider.AddComponent<engine::Image>().color = theme::DIVIDER;

    // The language chooser: previous, the language's name, next.
    engine::GameObject& chooser = card.CreateChild("LanguageRow");
    theme::Place(chooser.rectTransform(), {0.5f, 1.0f}, {ROW_WIDTH, 190.0f},
                 {0.0f, -360.0f - extraRows * ROW_HEIGHT});
    engine::Text& caption =
        MakeKeyLabel(chooser, "Label", "options_language", theme::SMALL_SIZE, theme::TEXT_MUTED);
    theme::PlaceRow(caption.rectTransform(), 1.0f, 44.0f, 0.0f, 0.0f);
    engine::Image& box =
        theme::MakePanel(chooser, "Chooser", theme::BACKGROUND, theme::TOUCH_TARGET / 2.0f);
    theme::Place(box.rectTransform(), {0.5f, 0.0f}, {ROW_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 30.0f});
    box.raycastTarget = false;
    engine::Button& previous = theme::MakeFadingArrow(box.gameObject(), "PreviousButton",
                                                      "sprites/icons/back.svg", theme::BACKGROUND);
    theme::Place(previous.rectTransform(), {0.0f, 0.5f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    engine::Button& next = theme::MakeFadingArrow(box.gameObject(), "NextButton",
                                                  "sprites/icons/next.svg", theme::BACKGROUND);
    theme::Place(next.rectTransform(), {1.0f, 0.5f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    // The name goes between the two arrows, so its width is the row's minus one touch target at
    // each end. It starts empty and is handed to Options, which gets the arrows too.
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

// Uses the same Options component with just playMusic and the two toggles set; the ads toggle,
// language label and arrows keep the defaults Options gives them. The height of 200 holds exactly
// the two rows AddSwitches places from the top.
menus::Options& MakeSoundSwitches(engine::GameObject& parent, bool playMusic, float width) {
    engine::GameObject& switches = parent.CreateChild("Switches");
    switches.rectTransform().sizeDelta = {width, 2.0f * ROW_HEIGHT};
    auto& options = switches.AddComponent<menus::Options>();
    options.playMusic = playMusic;
    AddSwitches(switches, options, 0.0f);
    return options;
}

menus::CreditsPan& MakeCreditsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    // The body's room grows with the text: its lines are longer and more of them wrap.
    const float growth = theme::TextGrowth();
    // A growth of 1.2 gives 360 * 1.44 = 518.4 units of body in a card of 1018.4. The card's other
    // 500 stay constant: 300 above the body and 200 below it, where the OK button sits.
    const float bodyHeight = 360.0f * growth * growth;
    ui::SlidingPan& pan = MakeDialog(canvas, "CreditsPanel", {640.0f, 500.0f + bodyHeight},
                                     "credits_title", backdrop);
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
    theme::MarkBody(theme::ShrinkToFit(body));
    theme::PlaceRow(body.rectTransform(), 1.0f, bodyHeight, -300.0f, 40.0f);
    MakeOkButton(card, [&credits] { credits.ClosePan(); });
    return credits;
}

}  // namespace screens
