/*
 * Builds the selection screen as three full-screen lists on one canvas, for categories, tests and
 * levels, of which only the categories start active. The category cards are made here, once, from
 * the DataController's tests; the test items and level buttons come from two pools and are laid
 * out by a grid under a parent object. Taps on cards and back buttons go to the one
 * SelectionManager, which is given the panels, parents and pools. It must therefore exist before
 * the panels are built. The order in which objects are added to the canvas is also the order in
 * which they are drawn.
 */
#include "screens/SelectionScreen.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/DataController.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "menus/LockedDialog.h"
#include "menus/ProgressUpdater.h"
#include "menus/SelectionHolders.h"
#include "menus/SelectionManager.h"
#include "menus/SelectionPans.h"
#include "screens/MenuWidgets.h"
#include "screens/SelectionItems.h"
#include "screens/TopAlignedGrid.h"
#include "ui/SimpleObjectPool.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
constexpr float BAR_HEIGHT = 140.0f;
// Shared by the tests and levels panels. Their header contents are placed by fixed offsets from
// the top, the lowest ending at 300, so a smaller value would let them run out of the band.
constexpr float HEADER_HEIGHT = 330.0f;
constexpr engine::Vec2 CATEGORY_SIZE{656.0f, 200.0f};
// Separates the hand-placed category cards as well as the grid cells, in both directions.
constexpr float LIST_GAP = 20.0f;

// A full-screen list panel. Lists swap behind the opaque fade, so they appear and go at once.
ui::SlidingPan& MakeListPanel(engine::GameObject& canvas, const char* name) {
    engine::GameObject& panel = canvas.CreateChild(name);
    // The panel covers the whole canvas, so the lists lie exactly on one another and one can take
    // another's place.
    panel.rectTransform().Stretch();
    auto& pan = panel.AddComponent<ui::SlidingPan>();
    pan.flash = true;
    return pan;
}

// A coloured band across the top with a back button at its left. It catches the taps that land
// on it, so a scrolled list's items passing under it cannot be pressed there.
engine::Image& MakeBand(engine::GameObject& panel, float height, std::function<void()> onBack) {
    // A corner radius of 0 and a side inset of 0 let the band reach both edges of the screen.
    engine::Image& band = theme::MakePanel(panel, "Header", theme::PRIMARY, 0.0f);
    theme::PlaceRow(band.rectTransform(), 1.0f, height, 0.0f, 0.0f);
    // The button's own background is white with alpha 0, so only the icon shows on the band.
    engine::Button& back = theme::MakeIconButton(
        band.gameObject(), "BackButton", "sprites/icons/back.svg", {0xFF, 0xFF, 0xFF, 0x00});
    theme::Place(back.rectTransform(), {0.0f, 1.0f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {20.0f, -22.0f});
    back.AddListener(std::move(onBack));
    return band;
}

// A list taller than the screen scrolls under its header, which stays drawn over it.
void MakeScrollable(engine::GameObject& panel, engine::RectTransform& list, float top,
                    engine::GameObject& header) {
    auto& scroll = panel.AddComponent<engine::ScrollView>();
    // The callers pass as top the same distance at which they placed the list, the header's height
    // plus a margin. The two must change together, or the scrolling area no longer starts where
    // the list does.
    scroll.content = &list;
    scroll.top = top;
    scroll.bottom = theme::MARGIN;
    // The band is created before the list, so without this the list would be the later sibling and
    // its items would be drawn over the header as they scroll.
    header.SetAsLastSibling();
}

// The object under which a list's pooled items are laid out, below the panel's header.
engine::GameObject& MakeItemsParent(engine::GameObject& panel, float top, engine::Vec2 cell,
                                    int columns) {
    engine::GameObject& parent = panel.CreateChild("Items");
    auto& rect = parent.rectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    // The anchors span the panel's full width, so a negative width here means that much narrower
    // than the panel: one margin on each side. The pivot at the top keeps the first row in place
    // when the height, 0 at first, changes.
    rect.sizeDelta = {-2.0f * theme::MARGIN, 0.0f};
    rect.anchoredPosition = {0.0f, -top};
    auto& grid = parent.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {LIST_GAP, LIST_GAP};
    // The column count is fixed and the rows follow from the number of items: with 4 columns, 10
    // level buttons take 3 rows, the last holding 2.
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = columns;
    parent.AddComponent<TopAlignedGrid>();
    return parent;
}

// Places one card by its index, fills in its fixed parts and registers its holder with the pan.
// The star count and best score are left for the holder to fill. The index is the category's
// position in the DataController's tests, and it is also what a tap sends to the manager, so cards
// must be made in that order.
void MakeCategoryCard(engine::GameObject& list, int index, const core::SelectionCategoryData& data,
                      menus::CategoriesMenuPan& pan, menus::SelectionManager& manager) {
    engine::Image& card = theme::MakePanel(list, "Category" + std::to_string(index));
    // Each card lies 200 + 20 = 220 below the one before: index 0 at 0, index 1 at -220, index 2
    // at -440. MakeCategoriesPanel uses the same step for the list's height.
    theme::Place(card.rectTransform(), {0.5f, 1.0f}, CATEGORY_SIZE,
                 {0.0f, -static_cast<float>(index) * (CATEGORY_SIZE.y + LIST_GAP)});
    engine::GameObject& object = card.gameObject();
    engine::Image& icon = theme::MakeIcon(object, "Icon", data.headerImage);
    theme::Place(icon.rectTransform(), {0.0f, 0.5f}, {130.0f, 130.0f}, {28.0f, 0.0f});
    // The category's name is passed as a text key, not as finished wording.
    engine::Text& name = MakeKeyLabel(object, "Name", data.name, theme::HEADING_SIZE,
                                      theme::TEXT_DARK, engine::TextAlignment::Left);
    name.bold = true;
    name.wrap = false;
    theme::ShrinkToFit(name);
    constexpr float TEXT_LEFT = 184.0f;
    // The icon ends at 28 + 130 = 158, which leaves 26 before the text. The width is 656 - 184 -
    // 28 = 444, with the same 28 at the right as the icon has at the left.
    constexpr float TEXT_WIDTH = CATEGORY_SIZE.x - TEXT_LEFT - 28.0f;
    theme::Place(name.rectTransform(), {0.0f, 1.0f}, {TEXT_WIDTH, 60.0f}, {TEXT_LEFT, -28.0f});
    engine::Image& star = theme::MakeIcon(object, "Star", "sprites/icons/star.svg");
    theme::Place(star.rectTransform(), {0.0f, 0.5f}, {40.0f, 40.0f}, {TEXT_LEFT, 0.0f});
    engine::Text& stars = theme::MakeLabel(object, "Stars", "", theme::BODY_SIZE, theme::TEXT_MUTED,
                                           engine::TextAlignment::Left);
    stars.wrap = false;
    // The star is 40 wide, so a shift of 52 leaves 12 between it and the count, and the width
    // shrinks by the same 52 to keep the right edge in line.
    theme::Place(stars.rectTransform(), {0.0f, 0.5f}, {TEXT_WIDTH - 52.0f, 44.0f},
                 {TEXT_LEFT + 52.0f, 0.0f});
    engine::GameObject& row = object.CreateChild("Progress");
    theme::Place(row.rectTransform(), {0.0f, 0.0f}, {TEXT_WIDTH, 44.0f}, {TEXT_LEFT, 26.0f});
    MakeProgressBar(object, row, theme::SUCCESS, true);
    engine::Text& best = theme::MakeLabel(object, "BestScore", "", theme::BODY_SIZE,
                                          theme::TEXT_MUTED, engine::TextAlignment::Left);
    best.bold = true;
    best.wrap = false;
    theme::ShrinkToFit(best);
    // Takes the same place as the star and its count, so showing both would overlap them. The
    // holder is given the star, the count and this label, and can switch between them.
    theme::Place(best.rectTransform(), {0.0f, 0.5f}, {TEXT_WIDTH, 44.0f}, {TEXT_LEFT, 0.0f});

    auto& holder = object.AddComponent<menus::SelectionCategoryHolder>();
    holder.categoryIndex = index;
    holder.categoryStarsCount = &stars;
    holder.starIcon = &star.gameObject();
    holder.progressRow = &row;
    holder.bestScore = &best;
    pan.categoryHolders.push_back(&holder);
    // The whole card is the button. The index is captured by value, since the parameter is gone by
    // the time of the tap; the manager is captured by reference and must outlive the card.
    object.AddComponent<engine::Button>().AddListener(
        [&manager, index] { manager.OnCategoryClick(index); });
}

ui::SlidingPan& MakeCategoriesPanel(engine::GameObject& canvas, menus::SelectionManager& manager) {
    ui::SlidingPan& pan = MakeListPanel(canvas, "Categories");
    engine::GameObject& panel = pan.gameObject();
    auto& controller = panel.AddComponent<menus::CategoriesMenuPan>();
    engine::Image& band =
        MakeBand(panel, BAR_HEIGHT, [&manager] { manager.OnExitSelectionBtnClick(); });
    engine::Text& title = MakeKeyLabel(band.gameObject(), "Title", "selection_title",
                                       theme::HEADING_SIZE, theme::TEXT_LIGHT);
    title.bold = true;
    theme::ShrinkToFit(title);
    // The height and the offset of -22 match the back button's, which puts the title level with
    // it. The side inset is the button's left offset plus its width, so a long title shrinks
    // rather than run under the button.
    theme::PlaceRow(title.rectTransform(), 1.0f, theme::TOUCH_TARGET, -22.0f,
                    20.0f + theme::TOUCH_TARGET);

    engine::GameObject& list = panel.CreateChild("List");
    const core::DataController* data = core::DataController::Instance();
    // Without a DataController the panel is still built, with its header and an empty list.
    const std::size_t categories = data ? data->tests.size() : 0;
    // The cards are placed by hand, so the list's height has to be worked out for scrolling. The
    // last card has no gap after it: three cards give 3 * 220 - 20 = 640. With none the sum would
    // be -20, which max turns into 0.
    const float height =
        std::max(0.0f, static_cast<float>(categories) * (CATEGORY_SIZE.y + LIST_GAP) - LIST_GAP);
    theme::PlaceRow(list.rectTransform(), 1.0f, height, -BAR_HEIGHT - theme::MARGIN, theme::MARGIN);
    for (std::size_t i = 0; i < categories; ++i)
        MakeCategoryCard(list, static_cast<int>(i), data->tests[i], controller, manager);
    MakeScrollable(panel, list.rectTransform(), BAR_HEIGHT + theme::MARGIN, band.gameObject());
    return pan;
}

ui::SlidingPan& MakeTestsPanel(engine::GameObject& canvas, menus::SelectionManager& manager) {
    ui::SlidingPan& pan = MakeListPanel(canvas, "Tests");
    engine::GameObject& panel = pan.gameObject();
    auto& controller = panel.AddComponent<menus::TestsMenuPan>();
    engine::Image& band = MakeBand(panel, HEADER_HEIGHT, [&manager] { manager.OnBackBtnClick(); });
    controller.headerImage = &theme::MakeIcon(band.gameObject(), "Icon", "");
    theme::Place(controller.headerImage->rectTransform(), {0.5f, 1.0f}, {130.0f, 130.0f},
                 {0.0f, -60.0f});
    controller.headerText =
        &theme::MakeLabel(band.gameObject(), "Title", "", theme::TITLE_SIZE, theme::TEXT_LIGHT);
    controller.headerText->bold = true;
    theme::ShrinkToFit(*controller.headerText);
    // Within the header of 330 the icon runs from 60 to 190 and the title from 210 to 290.
    theme::PlaceRow(controller.headerText->rectTransform(), 1.0f, 80.0f, -210.0f, theme::MARGIN);
    controller.testsParent =
        &MakeItemsParent(panel, HEADER_HEIGHT + theme::MARGIN, TEST_ITEM_SIZE, 1);
    MakeScrollable(panel, controller.testsParent->rectTransform(), HEADER_HEIGHT + theme::MARGIN,
                   band.gameObject());
    // The pan and the manager must share one parent for the items, so the manager's is copied from
    // the pan's.
    manager.testItemParent = controller.testsParent;
    panel.SetActive(false);
    return pan;
}

ui::SlidingPan& MakeLevelsPanel(engine::GameObject& canvas, menus::SelectionManager& manager) {
    ui::SlidingPan& pan = MakeListPanel(canvas, "Levels");
    engine::GameObject& panel = pan.gameObject();
    auto& controller = panel.AddComponent<menus::LevelsMenuPan>();
    // Here headerImg is the band itself, whereas headerImage in the tests panel is the icon on its
    // band.
    controller.headerImg =
        &MakeBand(panel, HEADER_HEIGHT, [&manager] { manager.OnBackBtnClick(); });
    engine::GameObject& band = controller.headerImg->gameObject();
    // A light disc behind the test's icon: the icon's own disc has the header's colour.
    engine::Image& halo = theme::MakePanel(band, "IconHalo", {0xFF, 0xFF, 0xFF, 0xE6}, 62.0f);
    // Disc and icon share a centre: 33 + 124 / 2 = 95 and 40 + 110 / 2 = 95, which leaves a rim of
    // 7 all round. Resize or move them together, and keep the disc created first so that it stays
    // behind.
    theme::Place(halo.rectTransform(), {0.5f, 1.0f}, {124.0f, 124.0f}, {0.0f, -33.0f});
    halo.raycastTarget = false;
    controller.levelIcon = &theme::MakeIcon(band, "Icon", "");
    theme::Place(controller.levelIcon->rectTransform(), {0.5f, 1.0f}, {110.0f, 110.0f},
                 {0.0f, -40.0f});
    controller.title = &theme::MakeLabel(band, "Title", "", theme::HEADING_SIZE, theme::TEXT_LIGHT);
    controller.title->bold = true;
    theme::ShrinkToFit(*controller.title);
    theme::PlaceRow(controller.title->rectTransform(), 1.0f, 64.0f, -160.0f, theme::MARGIN);
    // The test's progress, on a light track so it reads on any header colour.
    engine::Image& track = theme::MakePanel(band, "Progress", {0xFF, 0xFF, 0xFF, 0xE6}, 30.0f);
    theme::PlaceRow(track.rectTransform(), 1.0f, 60.0f, -240.0f, 80.0f);
    track.raycastTarget = false;
    engine::GameObject& row = track.gameObject().CreateChild("Row");
    row.rectTransform().Stretch();
    // On a stretched rect the size counts as a difference from the parent, so the row is 48
    // narrower than the track and keeps clear of its round ends.
    row.rectTransform().sizeDelta = {-48.0f, 0.0f};
    MakeProgressBar(panel, row, theme::SUCCESS, true);
    manager.levelButtonsParent =
        &MakeItemsParent(panel, HEADER_HEIGHT + theme::MARGIN, LEVEL_BUTTON_SIZE, 4);
    MakeScrollable(panel, manager.levelButtonsParent->rectTransform(),
                   HEADER_HEIGHT + theme::MARGIN, band);
    panel.SetActive(false);
    return pan;
}

ui::SimpleObjectPool& MakePool(engine::Scene& scene, const char* name, engine::Prefab prefab) {
    engine::GameObject& object = scene.CreateObject(name);
    object.SetActive(false);  // parks the spare items out of sight
    // The prefab is the function that builds an item, such as BuildTestItem, moved into the pool.
    auto& pool = object.AddComponent<ui::SimpleObjectPool>();
    pool.template_ = std::move(prefab);
    return pool;
}

void MakeLockedDialog(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    constexpr float TITLE_HEIGHT = 80.0f;
    constexpr float TEXT_HEIGHT = 130.0f;
    const float titleGrown = theme::ParagraphGrowth(TITLE_HEIGHT);
    const float grown = theme::ParagraphGrowth(TEXT_HEIGHT);
    // The card grows by exactly what its title and text grow. Parts hung from the top move down by
    // the growth above them, while those hung from the bottom stay, so the spacing holds. With
    // growths of 40 and 30 the card is 670 high, the text ends at 258 + 160 = 418 and the count
    // starts at 670 - 230 = 440, the same 22 apart as without growth.
    ui::SlidingPan& pan = MakeDialog(canvas, "LockedDialog", {600.0f, 600.0f + titleGrown + grown},
                                     "locked_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& dialog = card.AddComponent<menus::LockedDialog>();
    // No close button in its corner: the title takes the card's width and, at larger text sizes,
    // a second line rather than shrinking.
    theme::PlaceRow(card.Find("Title")->rectTransform(), 1.0f, TITLE_HEIGHT + titleGrown,
                    -theme::MARGIN);
    engine::Image& padlock = theme::MakeIcon(card, "Icon", "sprites/icons/padlock.svg");
    theme::Place(padlock.rectTransform(), {0.5f, 1.0f}, {96.0f, 96.0f},
                 {0.0f, -112.0f - titleGrown});
    engine::Text& text =
        MakeKeyLabel(card, "Text", "locked_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(text);
    theme::PlaceRow(text.rectTransform(), 1.0f, TEXT_HEIGHT + grown, -218.0f - titleGrown, 40.0f);
    engine::GameObject& count = card.CreateChild("Count");
    theme::Place(count.rectTransform(), {0.5f, 0.0f}, {220.0f, 80.0f}, {0.0f, 150.0f});
    dialog.starsCountText = &theme::MakeLabel(count, "Stars", "", 64.0f, theme::TEXT_DARK,
                                              engine::TextAlignment::Right);
    dialog.starsCountText->bold = true;
    dialog.starsCountText->wrap = false;
    theme::Place(dialog.starsCountText->rectTransform(), {0.0f, 0.5f}, {120.0f, 80.0f});
    engine::Image& star = theme::MakeIcon(count, "Icon", "sprites/icons/star.svg");
    // The number is right-aligned in the first 120 of 220 units and the star starts at 220 - 16 -
    // 72 = 132, so the two stay 12 apart however many digits there are.
    theme::Place(star.rectTransform(), {1.0f, 0.5f}, {72.0f, 72.0f}, {-16.0f, 0.0f});
    MakeOkButton(card, [&dialog] { dialog.OnOkBtnClick(); });
}
}  // namespace

void BuildSelectionScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);

    // The panels' click handlers refer to this manager and two of the builders write its item
    // parents, so it comes before them.
    auto& manager = scene.CreateObject("SelectionManager").AddComponent<menus::SelectionManager>();
    manager.categoryMenuPan = &MakeCategoriesPanel(canvas, manager);
    manager.testsMenuPan = &MakeTestsPanel(canvas, manager);
    manager.levelMenuPan = &MakeLevelsPanel(canvas, manager);
    manager.testItemsObjectPool = &MakePool(scene, "TestItemPool", BuildTestItem);
    manager.levelButtonsObjectPool = &MakePool(scene, "LevelButtonPool", BuildLevelButton);

    // Added after the lists and before the dialog, so that it darkens the lists but not the
    // dialog.
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas);
    MakeLockedDialog(canvas, backdrop);
    // Added to the canvas last, so it covers the lists and the dialog while one list is swapped
    // for another.
    manager.fade = &MakeFade(canvas);
}

}  // namespace screens
