/*
 * Turns an empty object into a list item for the selection screen's pools: a card, its widgets, a
 * holder component and a button. Texts and test pictures start empty, since an item is built
 * before it is known what it will show. The holder gets pointers to the parts that vary, and the
 * button's listener captures that same holder, so a tap reaches the item's own data.
 */
#include "screens/SelectionItems.h"

#include "menus/SelectionHolders.h"
#include "screens/MenuWidgets.h"

namespace screens {

void BuildTestItem(engine::GameObject& root) {
    root.rectTransform().sizeDelta = TEST_ITEM_SIZE;
    auto& card = root.AddComponent<engine::Image>();
    card.color = theme::SURFACE;
    card.cornerRadius = theme::CORNER_RADIUS;
    auto& holder = root.AddComponent<menus::TestItemHolder>();
    holder.itemImage = &theme::MakeIcon(root, "Icon", "");
    theme::Place(holder.itemImage->rectTransform(), {0.0f, 0.5f}, {104.0f, 104.0f}, {24.0f, 0.0f});
    holder.itemName = &theme::MakeLabel(root, "Name", "", theme::HEADING_SIZE, theme::TEXT_DARK,
                                        engine::TextAlignment::Left);
    holder.itemName->bold = true;
    holder.itemName->wrap = false;
    theme::ShrinkToFit(*holder.itemName);
    // The text column starts at 150, past the icon that ends at 128, and is 656 - 176 = 480 wide,
    // which leaves 26 free at the right.
    theme::Place(holder.itemName->rectTransform(), {0.0f, 1.0f}, {TEST_ITEM_SIZE.x - 176.0f, 60.0f},
                 {150.0f, -24.0f});
    engine::GameObject& row = root.CreateChild("Progress");
    theme::Place(row.rectTransform(), {0.0f, 0.0f}, {TEST_ITEM_SIZE.x - 176.0f, 44.0f},
                 {150.0f, 24.0f});
    MakeProgressBar(root, row, theme::SUCCESS, true);
    holder.progressRow = &row;
    holder.bestScore = &theme::MakeLabel(root, "BestScore", "", theme::BODY_SIZE, theme::TEXT_MUTED,
                                         engine::TextAlignment::Left);
    holder.bestScore->bold = true;
    holder.bestScore->wrap = false;
    // Same box as the progress row, so the two must not be visible together; the score starts
    // hidden and the bar shown.
    theme::Place(holder.bestScore->rectTransform(), {0.0f, 0.0f},
                 {TEST_ITEM_SIZE.x - 176.0f, 44.0f}, {150.0f, 24.0f});
    holder.bestScore->gameObject().SetActive(false);
    root.AddComponent<engine::Button>().AddListener([&holder] { holder.OnItemClick(); });
}

void BuildLevelButton(engine::GameObject& root) {
    root.rectTransform().sizeDelta = LEVEL_BUTTON_SIZE;
    auto& card = root.AddComponent<engine::Image>();
    card.color = theme::SURFACE;
    card.cornerRadius = theme::CORNER_RADIUS;
    auto& holder = root.AddComponent<menus::LevelButtonHolder>();
    holder.levelNbrDisplay = &theme::MakeLabel(root, "Number", "", 64.0f, theme::PRIMARY);
    holder.levelNbrDisplay->bold = true;
    holder.levelNbrDisplay->wrap = false;
    theme::Place(holder.levelNbrDisplay->rectTransform(), {0.5f, 1.0f},
                 {LEVEL_BUTTON_SIZE.x, 90.0f}, {0.0f, -20.0f});
    // The padlock's box, 55 to 135 above the bottom, overlaps the number's, 60 to 150. The holder
    // has pointers to both.
    engine::Image& padlock = theme::MakeIcon(root, "Padlock", "sprites/icons/padlock.svg");
    theme::Place(padlock.rectTransform(), {0.5f, 0.5f}, {80.0f, 80.0f}, {0.0f, 10.0f});
    holder.padlock = &padlock.gameObject();
    for (std::size_t k = 0; k < holder.stars.size(); ++k) {
        engine::Image& star =
            theme::MakeIcon(root, "Star" + std::to_string(k + 1), "sprites/icons/star.svg");
        // Centres a row of three: k = 0, 1, 2 gives offsets of -42, 0 and 42, with 4 between stars
        // 38 wide. Another number of stars would need another middle than 1.
        theme::Place(star.rectTransform(), {0.5f, 0.0f}, {38.0f, 38.0f},
                     {(static_cast<float>(k) - 1.0f) * 42.0f, 18.0f});
        holder.stars[k] = &star.gameObject();
    }
    root.AddComponent<engine::Button>().AddListener([&holder] { holder.OnItemClick(); });
}

}  // namespace screens
