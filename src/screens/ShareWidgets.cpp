/*
 * Builds the share dialog and the menu button for it, both showing the same coin reward. The
 * dialog's FacebookShare component receives the post and close taps and holds the purchase dialog,
 * which in turn holds the coin balance shown on the share card. MakeShareButton only builds the
 * button and returns it with no listener, so its caller decides what a tap does.
 */
#include "screens/ShareWidgets.h"

#include <string>

#include "economy/CoinsDisplay.h"
#include "economy/FacebookShare.h"
#include "economy/PurchaseDialog.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "screens/ShopWidgets.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
using economy::FacebookShare;

constexpr engine::Vec2 CARD_SIZE{620.0f, 760.0f};
constexpr engine::Vec2 MENU_BUTTON_SIZE{560.0f, theme::TOUCH_TARGET};
constexpr const char* SHARE_ICON = "sprites/icons/share.svg";
// Made from the constant in FacebookShare, so the amount shown on the dialog and on the menu
// button follows any change to it.
const std::string REWARD_TEXT = "+" + std::to_string(FacebookShare::SHARE_REWARD);

// A coin and "+200", centred on its own row.
void MakeReward(engine::GameObject& parent, const std::string& name, float fontSize,
                engine::Vec2 anchor, engine::Vec2 offset) {
    // All sizes scale with the font, so the row keeps its proportions on the card and on the menu
    // button. At a size of 40 it is 192 wide, with a coin of 52 at the left and 132 for the amount
    // at the right, which leaves 8 between them.
    engine::GameObject& row = parent.CreateChild(name);
    theme::Place(row.rectTransform(), anchor, {fontSize * 4.8f, fontSize * 1.5f}, offset);
    engine::Image& coin = theme::MakeIcon(row, "Coin", "sprites/icons/coin.svg");
    theme::Place(coin.rectTransform(), {0.0f, 0.5f}, {fontSize * 1.3f, fontSize * 1.3f});
    engine::Text& amount = theme::MakeLabel(row, "Amount", REWARD_TEXT, fontSize, theme::TEXT_DARK,
                                            engine::TextAlignment::Left);
    amount.bold = true;
    amount.wrap = false;
    theme::Place(amount.rectTransform(), {1.0f, 0.5f}, {fontSize * 3.3f, fontSize * 1.5f});
}
}  // namespace

FacebookShare& MakeSharePanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    constexpr float TITLE_HEIGHT = 80.0f;
    constexpr float TEXT_HEIGHT = 130.0f;
    const float titleGrown = theme::ParagraphGrowth(TITLE_HEIGHT);
    const float grown = theme::ParagraphGrowth(TEXT_HEIGHT);
    // The card grows with its title and text. Each part below them must add the growth of what
    // lies above it: the icon and text add titleGrown, while the reward and the post button add
    // both.
    ui::SlidingPan& pan =
        MakeDialog(canvas, "SharePanel", {CARD_SIZE.x, CARD_SIZE.y + titleGrown + grown},
                   "share_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    // Beside the close button the title has too little room for its name at larger text sizes:
    // it takes a second line there rather than shrinking, and the rest moves down.
    card.Find("Title")->rectTransform().sizeDelta.y = TITLE_HEIGHT + titleGrown;
    auto& share = card.AddComponent<FacebookShare>();
    share.internetSprite = "sprites/icons/offline.svg";
    share.facebookIcon = SHARE_ICON;
    MakeCloseButton(card).AddListener([&share] { share.OnCloseBtnClick(); });

    engine::Image& icon = theme::MakeIcon(card, "Icon", SHARE_ICON);
    theme::Place(icon.rectTransform(), {0.5f, 1.0f}, {112.0f, 112.0f},
                 {0.0f, -120.0f - titleGrown});
    engine::Text& text =
        MakeKeyLabel(card, "Text", "share_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(text);
    theme::PlaceRow(text.rectTransform(), 1.0f, TEXT_HEIGHT + grown, -244.0f - titleGrown, 40.0f);
    MakeReward(card, "Reward", theme::HEADING_SIZE, {0.5f, 1.0f},
               {0.0f, -408.0f - titleGrown - grown});
    engine::Button& post = MakeKeyButton(card, "ShareButton", "share_btn");
    theme::Place(post.rectTransform(), {0.5f, 1.0f}, {360.0f, theme::TOUCH_TARGET},
                 {0.0f, -500.0f - titleGrown - grown});
    post.AddListener([&share] { share.OnFacebookShareClick(); });

    // The balance, which catches up once the reward dialog has gone.
    economy::CoinsDisplay& balance = level::MakeCoinsDisplay(card);
    // MakeCoinsDisplay must return an object that carries an Image, since the pointer is used at
    // once. The colour sets the balance apart from the card.
    balance.gameObject().GetComponent<engine::Image>()->color = theme::BACKGROUND;
    // Hung from the bottom edge, so it needs no growth terms: it moves down as the card gets
    // taller.
    theme::Place(balance.rectTransform(), {0.5f, 0.0f}, {220.0f, 72.0f}, {0.0f, 48.0f});

    economy::PurchaseDialog& dialog = MakePurchaseDialog(canvas);
    // Links the two dialogs: FacebookShare reaches the purchase dialog, which reaches this
    // balance. Being made after the share card on the same canvas, the purchase dialog is drawn
    // over it.
    dialog.shopCoinsDisplay = &balance;
    share.purchaseDialog = &dialog;
    return share;
}

engine::Button& MakeShareButton(engine::GameObject& canvas) {
    engine::Image& pill =
        theme::MakePanel(canvas, "ShareButton", theme::SURFACE, theme::TOUCH_TARGET / 2.0f);
    theme::Place(pill.rectTransform(), {0.5f, 0.0f}, MENU_BUTTON_SIZE, {0.0f, 40.0f});
    engine::GameObject& object = pill.gameObject();
    engine::Image& icon = theme::MakeIcon(object, "Icon", SHARE_ICON);
    theme::Place(icon.rectTransform(), {0.0f, 0.5f}, {64.0f, 64.0f}, {16.0f, 0.0f});
    engine::Text& label = MakeKeyLabel(object, "Label", "menu_share", theme::BODY_SIZE,
                                       theme::TEXT_DARK, engine::TextAlignment::Left);
    label.bold = true;
    label.wrap = false;
    // The icon ends at 16 + 64 = 80, so the label starts 16 after it. Its width of 560 - 250 = 310
    // takes it to 406, which leaves 130 units up to the reward's right edge at 536.
    theme::Place(label.rectTransform(), {0.0f, 0.5f}, {MENU_BUTTON_SIZE.x - 250.0f, 56.0f},
                 {96.0f, 0.0f});
    MakeReward(object, "Reward", theme::SMALL_SIZE, {1.0f, 0.5f}, {-24.0f, 0.0f});
    return object.AddComponent<engine::Button>();
}

}  // namespace screens
