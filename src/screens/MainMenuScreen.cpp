/*
 * Assembles the main menu: a header with the star count, daily goal and coin balance, three mode
 * cards, corner buttons and the dialogs. The button helpers here return their button without a
 * listener, and BuildMainMenuScreen does the wiring once the target exists. Mode cards call the
 * MainMenuManager, while the other buttons call their panel's controller directly. Creation order
 * matters: the backdrop must exist before the dialogs that take it, the balance display before the
 * shop, and the fade before the manager and the options panel share it.
 */
#include "screens/MainMenuScreen.h"

#include <string>

#include "core/DataController.h"
#include "core/ScreenIndex.h"
#include "economy/CoinsDisplay.h"
#include "economy/FacebookShare.h"
#include "economy/ShopPanManager.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "menus/CreditsPan.h"
#include "menus/MainMenuManager.h"
#include "menus/Options.h"
#include "menus/StatsPan.h"
#include "menus/TotalStars.h"
#include "screens/DailyGoalWidgets.h"
#include "screens/LevelWidgets.h"
#include "screens/MainMenuPanels.h"
#include "screens/MenuWidgets.h"
#include "screens/OptionsWidgets.h"
#include "screens/ShareWidgets.h"
#include "screens/ShopWidgets.h"
#include "screens/WheelWidgets.h"

namespace screens {
namespace {
constexpr float HEADER_HEIGHT = 470.0f;
constexpr engine::Vec2 MODE_SIZE{620.0f, 150.0f};
// Room for a four-digit balance at the largest text size, beside the shop badge.
constexpr engine::Vec2 BALANCE_SIZE{310.0f, 72.0f};
// The stars won and the balance side by side under the tagline.
constexpr float CHIP_TOP = 340.0f;
constexpr float CHIP_OFFSET_X = 150.0f;
// The balance keeps the gap to the stars of a 280-wide chip and takes its extra room on the right.
constexpr float BALANCE_OFFSET_X = CHIP_OFFSET_X + (BALANCE_SIZE.x - 280.0f) / 2.0f;

// What the stars label shows until it counts: nothing won yet, out of three stars per level.
std::string NoStarsYet() {
    // Counts the level entries of every test in every category, three stars each: two tests of 10
    // levels give "0/60". Without a DataController instance the sum stays 0 and the label reads
    // "0/0".
    int levels = 0;
    if (const core::DataController* data = core::DataController::Instance())
        for (const core::CategoryDataSaved& category : data->gameData.categoryDataSavedList)
            for (const core::TestItemDataSaved& test : category.testItemDataSavedList)
                levels += static_cast<int>(test.levelButtonDataList.size());
    return "0/" + std::to_string(3 * levels);
}

void MakeHeader(engine::GameObject& canvas) {
    engine::GameObject& header = canvas.CreateChild("Header");
    // Children are placed down from the header's top edge: title 120 to 250, tagline 250 to 300,
    // chips 340 to 412, daily goal line from 414. Making one taller means moving those below it
    // and checking that the last still fits in 470.
    theme::PlaceRow(header.rectTransform(), 1.0f, HEADER_HEIGHT, 0.0f, 0.0f);
    header.AddComponent<engine::Image>().color = theme::SURFACE;
    auto& shade = header.AddComponent<engine::Gradient>();
    shade.color1 = theme::PRIMARY;
    shade.color2 = theme::PRIMARY_DARK;

    engine::Text& title = theme::MakeLabel(header, "Title", "Tavrin", 104.0f, theme::TEXT_LIGHT);
    title.bold = true;
    theme::Place(title.rectTransform(), {0.5f, 1.0f}, {600.0f, 130.0f}, {0.0f, -120.0f});
    engine::Text& tagline =
        MakeKeyLabel(header, "Tagline", "menu_tagline", theme::BODY_SIZE, theme::ON_PRIMARY_MUTED);
    theme::MarkBody(tagline);
    theme::PlaceRow(tagline.rectTransform(), 1.0f, 50.0f, -250.0f, theme::MARGIN);

    // The stars won so far, in a chip under the title.
    engine::Image& chip = theme::MakePanel(header, "Stars", {0xFF, 0xFF, 0xFF, 0x33}, 36.0f);
    theme::Place(chip.rectTransform(), {0.5f, 1.0f}, {260.0f, 72.0f}, {-CHIP_OFFSET_X, -CHIP_TOP});
    chip.raycastTarget = false;
    engine::Image& star = theme::MakeIcon(chip.gameObject(), "Icon", "sprites/icons/star.svg");
    theme::Place(star.rectTransform(), {0.0f, 0.5f}, {48.0f, 48.0f}, {22.0f, 0.0f});
    engine::Text& count =
        theme::MakeLabel(chip.gameObject(), "Count", NoStarsYet(), theme::BODY_SIZE,
                         theme::TEXT_LIGHT, engine::TextAlignment::Left);
    count.bold = true;
    count.wrap = false;
    // The 48-wide star starts at 22 and ends at 70; the count starts at 82 and its 170 units end
    // at 252, inside the 260-wide chip.
    theme::Place(count.rectTransform(), {0.0f, 0.5f}, {170.0f, 60.0f}, {82.0f, 0.0f});
    count.gameObject().AddComponent<menus::TotalStars>().totalStarsText = &count;
    MakeDailyGoalLine(header, -414.0f);
}

// A wide card: the mode's badge, its name and a line about it.
engine::Button& MakeModeButton(engine::GameObject& parent, const char* name, const char* icon,
                               const char* key, const char* subKey, float offsetY) {
    engine::Image& card = theme::MakePanel(parent, name);
    theme::Place(card.rectTransform(), {0.5f, 0.5f}, MODE_SIZE, {0.0f, offsetY});
    engine::GameObject& object = card.gameObject();
    engine::Image& picture = theme::MakeIcon(object, "Icon", icon);
    // The icon spans 25 to 125 from the left edge, so both text lines start at 150, and
    // subtracting 180 from the card's width leaves 30 units free at the right.
    theme::Place(picture.rectTransform(), {0.0f, 0.5f}, {100.0f, 100.0f}, {25.0f, 0.0f});
    engine::Text& label = MakeKeyLabel(object, "Label", key, theme::HEADING_SIZE, theme::TEXT_DARK,
                                       engine::TextAlignment::Left);
    label.bold = true;
    label.wrap = false;
    theme::Place(label.rectTransform(), {0.0f, 0.5f}, {MODE_SIZE.x - 180.0f, 56.0f},
                 {150.0f, 22.0f});
    engine::Text& line = MakeKeyLabel(object, "Line", subKey, theme::SMALL_SIZE, theme::TEXT_MUTED,
                                      engine::TextAlignment::Left);
    line.wrap = false;
    theme::MarkBody(line);
    theme::Place(line.rectTransform(), {0.0f, 0.5f}, {MODE_SIZE.x - 180.0f, 40.0f},
                 {150.0f, -30.0f});
    // Level with the short name, so the longer line under it has the card's width to grow into.
    engine::Image& arrow = theme::MakeIcon(object, "Arrow", "sprites/icons/next.svg");
    theme::Place(arrow.rectTransform(), {1.0f, 0.5f}, {44.0f, 44.0f}, {-24.0f, 22.0f});
    return object.AddComponent<engine::Button>();
}

// The balance in the header, beside the stars; a tap opens the shop, which its shop icon says.
engine::Button& MakeBalanceButton(engine::GameObject& canvas, economy::CoinsDisplay*& balance) {
    engine::GameObject& object = canvas.CreateChild("ShopButton");
    // The centre is 150 + 15 = 165, so the left edge is at 165 - 155 = 10. The stars chip ends at
    // -150 + 130 = -20, which leaves 30 units between them.
    theme::Place(object.rectTransform(), {0.5f, 1.0f}, BALANCE_SIZE, {BALANCE_OFFSET_X, -CHIP_TOP});
    object.AddComponent<engine::Image>().color = {0xFF, 0xFF, 0xFF, 0x00};  // catches the tap
    // Stored through the reference parameter, because the caller needs both this display, for the
    // shop, and the returned button.
    balance = &level::MakeCoinsDisplay(object);
    balance->followsBalance = true;
    balance->rectTransform().Stretch();
    // The display gives up 72 units of width for the shop badge and moves left by half of that, so
    // it covers the first 238 of 310 units and the badge the last 72.
    balance->rectTransform().sizeDelta = {-BALANCE_SIZE.y, 0.0f};
    balance->rectTransform().anchoredPosition = {-BALANCE_SIZE.y / 2.0f, 0.0f};
    // The shop icon is a round badge of its own.
    engine::Image& shop = theme::MakeIcon(object, "Shop", "sprites/icons/shop.svg");
    theme::Place(shop.rectTransform(), {1.0f, 0.5f}, {BALANCE_SIZE.y, BALANCE_SIZE.y});
    return object.AddComponent<engine::Button>();
}

engine::Button& MakeTopButton(engine::GameObject& canvas, const char* name, const char* icon,
                              engine::Vec2 anchor, float offsetX) {
    // The icons are round badges of their own: the button's disk only marks the touch target.
    engine::Button& button = theme::MakeIconButton(canvas, name, icon, {0xFF, 0xFF, 0xFF, 0x00});
    theme::Place(button.rectTransform(), anchor, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {offsetX, -24.0f});
    return button;
}
}  // namespace

void BuildMainMenuScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);
    MakeHeader(canvas);

    auto& manager = scene.CreateObject("MainMenuManager").AddComponent<menus::MainMenuManager>();
    engine::GameObject& modes = canvas.CreateChild("Modes");
    // Three 150-high cards with two gaps of 32 make 514, which is the height here; the offsets of
    // 182 and -182 are one card plus one gap from the middle card.
    theme::Place(modes.rectTransform(), {0.5f, 0.32f}, {MODE_SIZE.x, 3.0f * MODE_SIZE.y + 64.0f});
    MakeModeButton(modes, "PlayButton", "sprites/icons/quiz.svg", "menu_play", "menu_play_line",
                   182.0f)
        .AddListener([&manager] { manager.OnPlayButtonClick(); });
    MakeModeButton(modes, "IQTestButton", "sprites/icons/iq_test.svg", "menu_iq_test",
                   "menu_iq_test_line", 0.0f)
        .AddListener([&manager] { manager.OnTakeIQTestBtnClick(); });
    MakeModeButton(modes, "RiddlesButton", "sprites/icons/riddles.svg", "menu_riddles",
                   "menu_riddles_line", -182.0f)
        .AddListener([&manager] { manager.OnRiddleBtnClick(); });

    engine::Button& options =
        MakeTopButton(canvas, "OptionsButton", "sprites/icons/options.svg", {0.0f, 1.0f}, 24.0f);
    // Statistics and credits share the top-right anchor, so their offsets have to differ by at
    // least the touch target's width to keep them apart; here it is 112 units.
    engine::Button& stats =
        MakeTopButton(canvas, "StatsButton", "sprites/icons/stats.svg", {1.0f, 1.0f}, -136.0f);
    engine::Button& credits =
        MakeTopButton(canvas, "CreditsButton", "sprites/icons/credits.svg", {1.0f, 1.0f}, -24.0f);

    engine::Button& share = MakeShareButton(canvas);
    // Filled in by MakeBalanceButton and then passed to MakeShop, so those calls must stay in this
    // order; moved earlier, MakeShop would receive null.
    economy::CoinsDisplay* balance = nullptr;
    engine::Button& balanceButton = MakeBalanceButton(canvas, balance);

    // One backdrop serves the options, statistics, credits, coming-soon, share and wheel panels,
    // which take it by reference and so come after it; the shop does not receive it.
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas);
    menus::Options& optionsPanel = MakeOptionsPanel(canvas, backdrop, false);
    menus::StatsPan& statsPanel = MakeStatsPanel(canvas, backdrop);
    menus::CreditsPan& creditsPanel = MakeCreditsPanel(canvas, backdrop);
    manager.comingSoonPan = &MakeComingSoonPanel(canvas, backdrop);
    options.AddListener([&optionsPanel] { optionsPanel.OpenPan(); });
    stats.AddListener([&statsPanel] { statsPanel.OpenPan(); });
    credits.AddListener([&creditsPanel] { creditsPanel.OpenPan(); });
    economy::FacebookShare& sharePanel = MakeSharePanel(canvas, backdrop);
    share.AddListener([&sharePanel] { sharePanel.OnShareBtnClick(); });
    economy::ShopPanManager& shop = MakeShop<economy::ShopPanManager>(canvas, balance);
    balanceButton.AddListener([&shop] { shop.OpenShop(); });
    MakeWheelPanel(canvas, backdrop);

    MakeToast(canvas, ToastPlace::NearBottom);
    // Created last so that it lies over everything else on the canvas, as a screen fade has to.
    // The options panel reuses the same one through the manager's pointer, which is therefore set
    // first.
    manager.fade = &MakeFade(canvas);
    optionsPanel.relayoutScreen = core::MAIN_MENU;
    optionsPanel.fade = manager.fade;
}

}  // namespace screens
