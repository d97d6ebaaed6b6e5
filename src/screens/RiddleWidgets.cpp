/*
 * Builds the panels that come over riddle play and works out the sizes that fit a given riddle.
 * Each panel is made of plain widgets on the canvas plus a logic component, and the button clicks
 * are wired back to that component. MakeCorrectionPanel also builds the end panel and keeps it in
 * riddleEnd, so one RiddleCorrection serves both. The click handlers hold references, not copies,
 * so these components must live as long as their buttons.
 */
#include "screens/RiddleWidgets.h"

#include <algorithm>

#include "economy/CoinsCounter.h"
#include "engine/ui/Image.h"
#include "menus/Options.h"
#include "riddles/RiddleCorrection.h"
#include "riddles/RiddlesOptions.h"
#include "screens/KeyedWidgets.h"
#include "screens/LevelWidgets.h"
#include "screens/OptionsWidgets.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/MainAction.h"
#include "ui/SlidingPan.h"

namespace screens::riddle {
namespace {

using engine::Vec2;

// Used by the end panel's home button and by next and retry. The home button's offset in the
// correction panel is derived from it too, so a change here moves that button as well.
constexpr float CHOICE_WIDTH = 340.0f;

engine::Text& PanelTitle(engine::GameObject& card, const std::string& name, float size,
                         float height, float y) {
    engine::Text& title = theme::MakeLabel(card, name, "", size, theme::PRIMARY_DARK);
    title.bold = true;
    theme::PlaceRow(title.rectTransform(), 1.0f, height, y);
    return title;
}

// The coins won or lost: sign, coin and amount in a pill.
void MakeCoinsBlock(engine::GameObject& card, riddles::RiddleCorrection& correction, float y,
                    float height) {
    // A corner radius of half the height gives the pill round ends: 44 for the height of 88 that
    // the correction panel passes.
    engine::Image& pill = theme::MakePanel(card, "Coins", theme::BACKGROUND, height / 2.0f);
    pill.raycastTarget = false;
    theme::Place(pill.rectTransform(), {0.5f, 1.0f}, {240.0f, height}, {0.0f, y});
    engine::GameObject& block = pill.gameObject();
    engine::Text& sign =
        theme::MakeLabel(block, "Sign", "+", theme::HEADING_SIZE, theme::TEXT_DARK);
    sign.bold = true;
    theme::Place(sign.rectTransform(), {0.0f, 0.5f}, {44.0f, height}, {24.0f, 0.0f});
    // The icon is 20 smaller than the pill's height, and the amount starts one full height after
    // the icon's left edge, so 20 units stay between them at any height. At 88 the icon runs from
    // 72 to 140 and the amount starts at 160.
    theme::Place(theme::MakeIcon(block, "Icon", "sprites/icons/coin.svg").rectTransform(),
                 {0.0f, 0.5f}, {height - 20.0f, height - 20.0f}, {72.0f, 0.0f});
    engine::Text& amount = theme::MakeLabel(block, "Amount", "0", theme::HEADING_SIZE,
                                            theme::TEXT_DARK, engine::TextAlignment::Left);
    amount.bold = true;
    amount.wrap = false;
    theme::Place(amount.rectTransform(), {0.0f, 0.5f}, {100.0f, height}, {72.0f + height, 0.0f});
    // Wins and losses use the same block, so the sign is handed over apart from the counter, which
    // sits on the amount's own object.
    correction.coinsContaienr = &block;
    correction.sign = &sign;
    correction.coinsCounter = &amount.gameObject().AddComponent<economy::CoinsCounter>();
}

// The end panel: every riddle solved; the only way on is home.
ui::SlidingPan& MakeEndPanel(engine::GameObject& canvas, riddles::RiddleCorrection& correction) {
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "EndBackdrop");
    engine::GameObject& panel =
        level::MakePopPanel(canvas, "RiddleEndPan", {620.0f, 560.0f}, &backdrop);
    // Relies on MakePopPanel giving the panel a child named Card, since the result of Find is
    // dereferenced at once, here and in the pause panel.
    engine::GameObject& card = *panel.Find("Card");
    constexpr float icon = 140.0f;
    theme::Place(theme::MakeIcon(card, "Icon", "sprites/icons/star.svg").rectTransform(),
                 {0.5f, 1.0f}, {icon, icon}, {0.0f, -24.0f});
    engine::Text& title =
        MakeKeyLabel(card, "Title", "riddle_end_title", theme::HEADING_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    // Room for two lines: the French title wraps.
    theme::PlaceRow(title.rectTransform(), 1.0f, 104.0f, -(icon + 28.0f), 32.0f);
    engine::Text& text =
        MakeKeyLabel(card, "Text", "riddle_end_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    // The rows are measured from the card's top: the icon ends at 164, the title runs from 168 to
    // 272 and this text from 280 to 380. The home button hangs from the bottom edge instead.
    theme::PlaceRow(text.rectTransform(), 1.0f, 100.0f, -(icon + 140.0f), 40.0f);
    engine::Button& home = MakeKeyButton(card, "HomeBtn", "riddle_home");
    theme::Place(home.rectTransform(), {0.5f, 0.0f}, {CHOICE_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 40.0f});
    home.AddListener([&correction] { correction.OnHomeBtnClick(); });
    return *panel.GetComponent<ui::SlidingPan>();
}

}  // namespace

// With the default sizes this gives 44 + 76 + 2 * 88 + 96 + 5 * 10 = 442.
float Geometry::playHeight() const {
    // Instruction line, slots, two board rows and the buttons, with a gap between each.
    return INSTRUCTION_HEIGHT + slotHeight + 2.0f * boardCell + buttonHeight + 5.0f * gap;
}

// Shares playWidth among the cells once the gaps are taken out, with a cap so that small counts
// don't give huge cells. Seven columns give (656 - 60) / 7, about 85.1, while six would give 101
// and are held at 88. Ten slots come out 56.6 wide and 73.6 high. The letters follow the smaller
// of cell and slot height, here about 40.5, so one size fits both. Both counts are divisors and
// must be at least 1.
Geometry MeasureFor(int slots, int boardColumns) {
    Geometry g;
    const auto count = [](int n) { return static_cast<float>(n); };
    g.boardCell =
        std::min(88.0f, (g.playWidth - count(boardColumns - 1) * g.gap) / count(boardColumns));
    g.slotWidth = std::min(64.0f, (g.playWidth - count(slots - 1) * g.gap) / count(slots));
    g.slotHeight = std::min(80.0f, g.slotWidth * 1.3f);
    g.letterSize = std::min(g.boardCell, g.slotHeight) * 0.55f;
    return g;
}

riddles::RiddlesOptions& MakePausePanel(engine::GameObject& canvas,
                                        ui::DarkBackgroundFader& backdrop) {
    engine::GameObject& panel =
        level::MakePopPanel(canvas, "PausePan", {560.0f, 500.0f}, &backdrop);
    engine::GameObject& card = *panel.Find("Card");
    engine::Text& title =
        MakeKeyLabel(card, "Title", "lvl_paused", theme::TITLE_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    theme::PlaceRow(title.rectTransform(), 1.0f, 72.0f, -40.0f);
    menus::Options& switches = MakeSoundSwitches(card, true, 480.0f);
    engine::RectTransform& switchesRect = switches.rectTransform();
    // Only moves the switches: their own sizeDelta is passed back in, which keeps the size
    // MakeSoundSwitches gave them.
    theme::Place(switchesRect, {0.5f, 1.0f}, switchesRect.sizeDelta, {0.0f, -130.0f});
    auto& options = panel.AddComponent<riddles::RiddlesOptions>();
    engine::Button& resume = MakeKeyButton(card, "ResumeBtn", "lvl_resume");
    theme::Place(resume.rectTransform(), {0.5f, 0.0f}, {420.0f, theme::TOUCH_TARGET},
                 {0.0f, 40.0f});
    resume.AddListener([&options] { options.OnResumeBtnClick(); });
    return options;
}

riddles::RiddleCorrection& MakeCorrectionPanel(engine::GameObject& canvas,
                                               riddles::RiddlesLevelController& controller) {
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "CorrectionBackdrop");
    constexpr Vec2 size{640.0f, 470.0f};
    engine::Image& card = theme::MakePanel(canvas, "RiddleCorrection");
    // Waits above the top edge until a riddle is judged.
    theme::Place(card.rectTransform(), {0.5f, 1.0f}, size,
                 {0.0f, size.y / 2.0f + riddles::RiddleCorrection::HIDDEN_MARGIN});
    // With a central pivot the offset counts from the card's middle. Half the height, 470 / 2 =
    // 235, plus HIDDEN_MARGIN therefore leaves the lower edge HIDDEN_MARGIN above the screen;
    // without the half, part of the card would show.
    card.rectTransform().pivot = {0.5f, 0.5f};
    engine::GameObject& object = card.gameObject();
    auto& correction = object.AddComponent<riddles::RiddleCorrection>();
    correction.darkBackgroundFader = &backdrop;
    correction.riddlesLevelController = &controller;

    correction.congrat = &PanelTitle(object, "Congrat", theme::TITLE_SIZE, 72.0f, -48.0f);
    correction.description =
        &theme::MakeLabel(object, "Description", "", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::PlaceRow(correction.description->rectTransform(), 1.0f, 48.0f, -136.0f);
    MakeCoinsBlock(object, correction, -216.0f, 88.0f);

    // Home on the left, and in the same place on the right either next or retry.
    constexpr float buttonsY = 40.0f;
    engine::Button& home =
        theme::MakeIconButton(object, "HomeBtn", "sprites/icons/home.svg", theme::PRIMARY_LIGHT);
    // Home's centre is 186 left of the middle, and the other button's is half a TOUCH_TARGET plus
    // 8 to the right. The space between their edges is then 24 whatever TOUCH_TARGET is.
    theme::Place(home.rectTransform(), {0.5f, 0.0f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {-CHOICE_WIDTH / 2.0f - 16.0f, buttonsY});
    home.AddListener([&correction] { correction.OnHomeBtnClick(); });
    engine::Button& next = MakeKeyButton(object, "NextBtn", "riddle_next", theme::SUCCESS);
    engine::Button& retry =
        MakeKeyButton(object, "RestartBtn", "riddle_retry", theme::ACCENT, theme::TEXT_DARK);
    for (engine::Button* choice : {&next, &retry})
        theme::Place(choice->rectTransform(), {0.5f, 0.0f}, {CHOICE_WIDTH, theme::TOUCH_TARGET},
                     {theme::TOUCH_TARGET / 2.0f + 8.0f, buttonsY});
    next.AddListener([&correction] { correction.OnNextBtnClick(); });
    next.gameObject().AddComponent<ui::MainAction>();
    retry.gameObject().AddComponent<ui::MainAction>();
    retry.AddListener([&correction] { correction.OnRestartBtnClick(); });
    correction.homeBtn = &home.rectTransform();
    correction.nextBtn = &next.rectTransform();
    correction.restartBtn = &retry.rectTransform();
    // Comes after the three buttons are placed and handed over, so that it finds them set.
    correction.InitBtns();

    // Made after the correction card, so the end panel and its backdrop are later siblings and are
    // drawn over it.
    correction.riddleEnd = &MakeEndPanel(canvas, correction);
    return correction;
}

}  // namespace screens::riddle
