/*
 * Builds the shop card and the reward dialog as object trees, then ties them to their managers
 * with pointers and click listeners. The shop is made in two steps: MakeShopPanel creates the bare
 * card, the caller adds a ShopPanManager to it, and FillShop needs that manager to connect the
 * contents. FillShop also builds the dialog through MakePurchaseDialog, which can be used without
 * a shop as well. Each panel gets its backdrop just before its card, so the card lies over its own
 * backdrop and over what was built earlier.
 */
#include "screens/ShopWidgets.h"

#include "economy/CoinsDisplay.h"
#include "economy/PurchaseDialog.h"
#include "economy/ShopPanManager.h"
#include "engine/ui/Image.h"
#include "screens/LevelWidgets.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/SlidingPan.h"
#include "ui/VerticalLayout.h"

namespace screens {
namespace {
constexpr float SHOP_WIDTH = 640.0f;
// Has to hold the header (120), one item (240), the close button (96) and three margins of 32,
// which come to 552. A second item needs a taller card.
constexpr float SHOP_HEIGHT = 560.0f;
constexpr float ITEM_HEIGHT = 240.0f;
constexpr float HEADER_HEIGHT = 120.0f;
constexpr float DIALOG_WIDTH = 580.0f;
constexpr float DIALOG_HEIGHT = 600.0f;

// A row of the stacked layouts: anchored top-left, pivot at its centre.
engine::GameObject& MakeRow(engine::GameObject& parent, const std::string& name,
                            ui::VerticalLayout& layout) {
    engine::GameObject& row = parent.CreateChild(name);
    // Both anchors are the same point, so the row does not stretch with its parent. No size or
    // position is set here; that is left to the layout.
    row.rectTransform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // The layout works from this list of pointers, so rows are listed in the order of the MakeRow
    // calls and must outlive their use by the layout.
    layout.childs.push_back(&row.rectTransform());
    return row;
}

// The coloured band across the top of a card, with its icon and a title of the given width;
// returns the band.
engine::GameObject& MakeHeader(engine::GameObject& card, const std::string& titleKey,
                               const std::string& icon, float titleWidth) {
    engine::Image& band = theme::MakePanel(card, "Header", theme::PRIMARY);
    // A side margin of 0 replaces the default of 32, so the band reaches both edges of the card.
    theme::PlaceRow(band.gameObject().rectTransform(), 1.0f, HEADER_HEIGHT, 0.0f, 0.0f);
    engine::Image& picture = theme::MakeIcon(band.gameObject(), "Icon", icon);
    theme::Place(picture.gameObject().rectTransform(), {0.0f, 0.5f}, {64.0f, 64.0f},
                 {theme::MARGIN, 0.0f});
    engine::Text& title =
        MakeKeyLabel(band.gameObject(), "Title", titleKey, theme::HEADING_SIZE, theme::TEXT_LIGHT);
    title.bold = true;
    title.alignment = engine::TextAlignment::Left;
    theme::ShrinkToFit(title);
    // The title starts at 112: margin 32, icon 64 and a gap of 16. Callers pick titleWidth to suit
    // what else the band holds.
    theme::Place(title.gameObject().rectTransform(), {0.0f, 0.5f}, {titleWidth, 64.0f},
                 {112.0f, 0.0f});
    return band.gameObject();
}

// The video offer: an icon, its title and line, the reward and the button that starts it.
void MakeVideoItem(engine::GameObject& row, economy::ShopPanManager& shop) {
    engine::Image& card = theme::MakePanel(row, "Card", theme::BACKGROUND);
    card.gameObject().rectTransform().Stretch();
    engine::GameObject& body = card.gameObject();
    engine::Image& video = theme::MakeIcon(body, "Icon", "sprites/icons/video.svg");
    // Raised 40 above the middle to leave the lower left corner to the coin and the reward.
    theme::Place(video.gameObject().rectTransform(), {0.0f, 0.5f}, {96.0f, 96.0f}, {24.0f, 40.0f});
    engine::Text& title =
        MakeKeyLabel(body, "Title", "shop_video_title", theme::BODY_SIZE, theme::TEXT_DARK);
    title.alignment = engine::TextAlignment::Left;
    title.bold = true;
    theme::ShrinkToFit(title);
    theme::Place(title.gameObject().rectTransform(), {0.0f, 1.0f}, {400.0f, 48.0f},
                 {140.0f, -28.0f});
    engine::Text& line =
        MakeKeyLabel(body, "Text", "shop_video_text", theme::SMALL_SIZE, theme::TEXT_MUTED);
    line.alignment = engine::TextAlignment::Left;
    theme::Place(line.gameObject().rectTransform(), {0.0f, 1.0f}, {420.0f, 40.0f},
                 {140.0f, -80.0f});
    engine::Image& coin = theme::MakeIcon(body, "Coin", "sprites/icons/coin.svg");
    // The coin's centre is 40 + 24 = 64 above the bottom, and the reward's is 34 + 30 = 64, so the
    // two line up. Change both offsets together.
    theme::Place(coin.gameObject().rectTransform(), {0.0f, 0.0f}, {48.0f, 48.0f}, {40.0f, 40.0f});
    engine::Text& reward = theme::MakeLabel(
        body, "Reward", "+" + std::to_string(economy::ShopPanManager::VIDEO_REWARD),
        theme::HEADING_SIZE, theme::TEXT_DARK, engine::TextAlignment::Left);
    reward.bold = true;
    theme::Place(reward.gameObject().rectTransform(), {0.0f, 0.0f}, {140.0f, 60.0f},
                 {98.0f, 34.0f});
    engine::Button& watch =
        MakeKeyButton(body, "WatchButton", "shop_video_btn", theme::SUCCESS, theme::TEXT_LIGHT);
    // In a row 240 high the button covers 24 to 112 from the bottom, while the line of text above
    // ends at 120, so they stay 8 apart even where they overlap sideways.
    theme::Place(watch.gameObject().rectTransform(), {1.0f, 0.0f}, {240.0f, 88.0f},
                 {-24.0f, 24.0f});
    watch.AddListener([&shop] { shop.OnWatchVideoBtnClick(); });
}

}  // namespace

// Builds the backdrop, the card with its SlidingPan and PurchaseDialog, and three rows: coins,
// message and OK. The two labels start empty and are handed to the dialog by pointer. The caller
// still has to set shopCoinsDisplay, which is not assigned here.
economy::PurchaseDialog& MakePurchaseDialog(engine::GameObject& canvas) {
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "DialogBackdrop");
    engine::Image& card = theme::MakePanel(canvas, "PurchaseDialog", theme::SURFACE);
    engine::GameObject& object = card.gameObject();
    object.rectTransform().sizeDelta = {DIALOG_WIDTH, DIALOG_HEIGHT};
    auto& pan = object.AddComponent<ui::SlidingPan>();
    pan.pop = true;
    pan.darkBackgroundFader = &backdrop;
    auto& dialog = object.AddComponent<economy::PurchaseDialog>();
    // The title gets 580 - 112 - 32 = 436, all the room up to the right margin, because this band
    // holds nothing else.
    MakeHeader(object, "reward_title", "sprites/icons/star.svg",
               DIALOG_WIDTH - 112.0f - theme::MARGIN);

    engine::GameObject& content = object.CreateChild("Content");
    content.rectTransform().Stretch();
    // The content fills the card below the header: 120 shorter than the card makes it 480 high,
    // and moving it down by half of that, 60, puts its top edge at the header's bottom.
    content.rectTransform().sizeDelta = {0.0f, -HEADER_HEIGHT};
    content.rectTransform().anchoredPosition = {0.0f, -HEADER_HEIGHT * 0.5f};
    auto& layout = content.AddComponent<ui::VerticalLayout>();
    // No row height is given here, unlike in the shop's layout, which sets a fixed one.
    layout.fitInParent = true;
    layout.spacing = 24.0f;
    layout.horizontalMargin = theme::MARGIN;
    dialog.contentLayout = &layout;

    engine::GameObject& coinsRow = MakeRow(content, "CoinsRow", layout);
    engine::Image& coin = theme::MakeIcon(coinsRow, "Coin", "sprites/icons/coin.svg");
    theme::Place(coin.gameObject().rectTransform(), {0.5f, 0.5f}, {80.0f, 80.0f}, {-70.0f, 0.0f});
    engine::Text& amount = theme::MakeLabel(coinsRow, "Amount", "", theme::TITLE_SIZE,
                                            theme::TEXT_DARK, engine::TextAlignment::Left);
    amount.bold = true;
    theme::Place(amount.gameObject().rectTransform(), {0.5f, 0.5f}, {180.0f, 80.0f},
                 {110.0f, 0.0f});
    dialog.coinsPurchasedText = &amount;

    engine::GameObject& messageRow = MakeRow(content, "MessageRow", layout);
    engine::Text& message =
        theme::MakeLabel(messageRow, "Message", "", theme::BODY_SIZE, theme::TEXT_DARK);
    message.gameObject().rectTransform().Stretch();
    dialog.purchaseDescriptionText = &message;

    engine::GameObject& okRow = MakeRow(content, "OkRow", layout);
    engine::Button& ok = MakeKeyButton(okRow, "OkButton", "ok", theme::PRIMARY, theme::TEXT_LIGHT);
    theme::Place(ok.gameObject().rectTransform(), {0.5f, 0.5f}, {280.0f, theme::TOUCH_TARGET});
    // The dialog is captured by reference, so it must live as long as its button; both belong to
    // the same card.
    ok.AddListener([&dialog] { dialog.OnOKBtnclick(); });
    return dialog;
}

// Leaves the card without a manager or contents. MakeShop adds the manager to the returned object
// and then calls FillShop.
engine::GameObject& MakeShopPanel(engine::GameObject& canvas) {
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "ShopBackdrop");
    engine::Image& card = theme::MakePanel(canvas, "ShopPan", theme::SURFACE);
    engine::GameObject& object = card.gameObject();
    object.rectTransform().sizeDelta = {SHOP_WIDTH, SHOP_HEIGHT};
    auto& pan = object.AddComponent<ui::SlidingPan>();
    pan.downBouncing = true;
    pan.darkBackgroundFader = &backdrop;
    return object;
}

void FillShop(engine::GameObject& object, economy::ShopPanManager& shop,
              economy::CoinsDisplay* screenBalance) {
    // The card must already have a parent, since the pointer is dereferenced unchecked. It is the
    // canvas given to MakeShopPanel, and the dialog is put there as a sibling of the card.
    engine::GameObject& canvas = *object.parent();
    // Two balances are in play: the screen's own label, possibly null, goes to the shop, while the
    // label in the shop's header goes to the dialog further down.
    shop.coinsDisplay = screenBalance;
    shop.rewardedVideoSprite = "sprites/icons/video.svg";
    engine::GameObject& header = MakeHeader(object, "shop_title", "sprites/icons/shop.svg", 280.0f);
    economy::CoinsDisplay& balance = level::MakeCoinsDisplay(header);
    // The balance covers 408 to 608 of the 640 wide band; the title, 280 wide from 112, ends at
    // 392 and so stays clear of it.
    theme::Place(balance.gameObject().rectTransform(), {1.0f, 0.5f}, {200.0f, 72.0f},
                 {-theme::MARGIN, 0.0f});

    engine::GameObject& items = object.CreateChild("Items");
    items.rectTransform().Stretch();
    items.rectTransform().sizeDelta = {0.0f,
                                       -HEADER_HEIGHT - theme::TOUCH_TARGET - 2.0f * theme::MARGIN};
    // The space below the items (96 + 64 = 160) is larger than the header (120), so the area's
    // centre moves up by half the difference, 20. With a height of 560 - 280 = 280 it then runs
    // exactly from the header's bottom to 160 above the card's foot.
    items.rectTransform().anchoredPosition = {
        0.0f, (theme::TOUCH_TARGET + 2.0f * theme::MARGIN - HEADER_HEIGHT) * 0.5f};
    auto& layout = items.AddComponent<ui::VerticalLayout>();
    layout.height = ITEM_HEIGHT;
    layout.spacing = theme::MARGIN;
    layout.horizontalMargin = theme::MARGIN;
    shop.itemsLayout = &layout;
    MakeVideoItem(MakeRow(items, "VideoItem", layout), shop);

    engine::Button& close =
        MakeKeyButton(object, "CloseButton", "close", theme::PRIMARY_DARK, theme::TEXT_LIGHT);
    theme::Place(close.gameObject().rectTransform(), {0.5f, 0.0f}, {320.0f, theme::TOUCH_TARGET},
                 {0.0f, theme::MARGIN});
    close.AddListener([&shop] { shop.OnBackBtnClick(); });

    // Made last, so that the dialog and its backdrop come after the shop card on the canvas.
    economy::PurchaseDialog& dialog = MakePurchaseDialog(canvas);
    dialog.shopCoinsDisplay = &balance;
    shop.purchaseDialog = &dialog;
}

}  // namespace screens
