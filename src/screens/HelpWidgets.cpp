/*
 * Builds the level screen's help from panels, icons, labels and buttons, and stores pointers to
 * the built parts in Help and in the components that run each panel. One constant table drives the
 * button row: an entry carries the icon, the option whose price is shown, the click handler and
 * the Help field that receives the button. The help pages are not built with the screen: Help
 * receives a prefab closure, and the pages come into being when it is run on a root object.
 * Listeners hold components by reference, so those must live as long as the buttons. The in-level
 * shop stops the level while it is open and sets it going again on closing.
 */
#include "screens/HelpWidgets.h"

#include <array>
#include <string>

#include "economy/LevelShopPan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/ExplanationBtn.h"
#include "quiz/ExplanationPan.h"
#include "quiz/Help.h"
#include "quiz/HelpOption.h"
#include "quiz/IndicationsPan.h"
#include "quiz/LevelController.h"
#include "screens/LevelLayout.h"
#include "screens/LevelWidgets.h"
#include "screens/ShopWidgets.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/HorizontalLayout.h"
#include "ui/MainAction.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
// MakeHelpButton casts this to float for the card's size and MakeHelpRow gives the same value to
// the layout, so a card and its slot in the row keep one width.
constexpr int HELP_BUTTON_WIDTH = 100;
constexpr float HELP_BUTTON_HEIGHT = 108.0f;
constexpr float PAGES_WIDTH = 600.0f;
// Of the 900 units, 40 are the gap above the strip and 600 the page, which leaves 260 at the
// bottom for the navigation row and the got-it button.
constexpr float PAGES_HEIGHT = 900.0f;
constexpr float PAGE_HEIGHT = 600.0f;  // at 100 %: a page's text has more room at larger sizes
// The text starts 268 below the top of the page and so ends at 588 of its 600 units.
constexpr float PAGE_TEXT_HEIGHT = 320.0f;

// How much taller a page's text, its page and the card are at the player's text size.
float PageGrowth() {
    // The text, the page, the strip and the card each add this same amount, so the gaps between
    // them do not change with the text size.
    return theme::ParagraphGrowth(PAGE_TEXT_HEIGHT);
}

// Pointers to members let one loop in MakeHelpRow bind every button: onClick is the Help method to
// call, button the Help field to fill. The order of the entries matters, since MakeHelpRow also
// reads the icons by position.
struct HelpButtonSpec {
    const char* name;
    const char* icon;
    quiz::HelpOption option;
    void (quiz::Help::*onClick)();
    engine::Button* quiz::Help::*button;
};

// In the row's order.
constexpr std::array<HelpButtonSpec, 6> HELP_BUTTONS{{
    {"TimeButton", "sprites/icons/help_time.svg", quiz::HelpOption::TIME_ADDITION,
     &quiz::Help::OnTimeBtnClick, &quiz::Help::timeBtn},
    {"FiftyButton", "sprites/icons/help_fifty.svg", quiz::HelpOption::FIFTY,
     &quiz::Help::OnFiftyBtnClick, &quiz::Help::fiftyBtn},
    {"VoteButton", "sprites/icons/help_vote.svg", quiz::HelpOption::VOTE,
     &quiz::Help::OnVoteBtnClick, &quiz::Help::voteBtn},
    {"SkipButton", "sprites/icons/help_skip.svg", quiz::HelpOption::SKIP,
     &quiz::Help::OnSkipBtnClick, &quiz::Help::skipBtn},
    {"HeartButton", "sprites/icons/help_heart.svg", quiz::HelpOption::HEART,
     &quiz::Help::OnHeartBtnClick, &quiz::Help::heartBtn},
    {"ExplanationButton", "sprites/icons/help_explanation.svg", quiz::HelpOption::EXPLANATION,
     &quiz::Help::OnExplanationBtnClick, &quiz::Help::expBtn},
}};

// The price with the most digits (the font's digits are all as wide).
std::string WidestPrice() {
    std::string widest;
    for (const HelpButtonSpec& spec : HELP_BUTTONS) {
        std::string price = std::to_string(quiz::Price(spec.option));
        // Lengths alone are compared, and the strict test keeps the first of equally long prices:
        // 5, 20 and 30 would give 20.
        if (price.size() > widest.size()) widest = std::move(price);
    }
    return widest;
}

// A card with the option's icon and, below it, a coin and the price.
engine::Button& MakeHelpButton(engine::GameObject& bar, const HelpButtonSpec& spec) {
    engine::Image& card = theme::MakePanel(bar, spec.name, theme::SURFACE, 20.0f);
    engine::RectTransform& rect = card.gameObject().rectTransform();
    // With both anchors on one point, sizeDelta is the card's own size and not a difference from
    // the size of the bar.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.sizeDelta = {static_cast<float>(HELP_BUTTON_WIDTH), HELP_BUTTON_HEIGHT};
    engine::Image& icon = theme::MakeIcon(card.gameObject(), "Icon", spec.icon);
    theme::Place(icon.gameObject().rectTransform(), {0.5f, 1.0f}, {60.0f, 60.0f}, {0.0f, -6.0f});
    engine::Image& coin = theme::MakeIcon(card.gameObject(), "Coin", "sprites/icons/coin.svg");
    // Measured from the card's middle, the coin covers x from -39 to -13; the left-aligned price
    // begins beside it and its box ends at 42, within the card's half width of 50.
    theme::Place(coin.gameObject().rectTransform(), {0.5f, 0.0f}, {26.0f, 26.0f}, {-26.0f, 9.0f});
    engine::Text& price =
        theme::MakeLabel(card.gameObject(), "Price", std::to_string(quiz::Price(spec.option)),
                         theme::SMALL_SIZE, theme::TEXT_DARK, engine::TextAlignment::Left);
    price.bold = true;
    price.wrap = false;  // a price is read whole or not at all
    theme::ShrinkToFit(price);
    price.fitSample = WidestPrice();  // the row's prices shrink together, to one size
    theme::Place(price.gameObject().rectTransform(), {0.5f, 0.0f}, {56.0f, 34.0f}, {14.0f, 5.0f});
    // The button goes on the card's own object, so MakeHelpRow can take the card's rectangle from
    // the returned button.
    return card.gameObject().AddComponent<engine::Button>();
}

void MakeExplanationPan(engine::GameObject& canvas, quiz::Help& help) {
    // Made before the card, because later children of the canvas cover earlier ones and the card
    // has to show above its backdrop.
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "ExplanationBackdrop");
    engine::Image& card = theme::MakePanel(canvas, "ExplanationPan", theme::SURFACE);
    engine::GameObject& object = card.gameObject();
    object.rectTransform().sizeDelta = {level_layout::EXPLANATION_CARD_WIDTH,
                                        level_layout::EXPLANATION_CARD_HEIGHT};
    auto& pan = object.AddComponent<ui::SlidingPan>();
    pan.right = true;
    pan.darkBackgroundFader = &backdrop;
    // The card waits a whole canvas width plus the margin to the right, out of view until the pan
    // slides it in. The width is read here once, so the canvas needs its size by now.
    object.rectTransform().anchoredPosition = {
        canvas.rectTransform().Size().x + ui::SlidingPan::OFF_SCREEN_MARGIN, 0.0f};
    auto& explanation = object.AddComponent<quiz::ExplanationPan>();

    engine::Image& band = theme::MakePanel(object, "Header", theme::INFO_DARK);
    theme::PlaceRow(band.gameObject().rectTransform(), 1.0f, level_layout::EXPLANATION_BAND_HEIGHT,
                    0.0f, 0.0f);
    engine::Image& icon =
        theme::MakeIcon(band.gameObject(), "Icon", "sprites/icons/help_explanation.svg");
    theme::Place(icon.gameObject().rectTransform(), {0.0f, 0.5f}, {72.0f, 72.0f},
                 {theme::MARGIN, 0.0f});
    engine::Text& title = MakeKeyLabel(band.gameObject(), "Title", "explanation",
                                       theme::HEADING_SIZE, theme::TEXT_LIGHT);
    title.bold = true;
    theme::ShrinkToFit(title);
    title.gameObject().rectTransform().Stretch();

    // The close button and the text's offset use the theme's numbers, while the sizes of card and
    // text come from level_layout. The build stops if the two sets drift apart, which would
    // otherwise show as a text running into the button.
    static_assert(level_layout::EXPLANATION_BUTTON_HEIGHT == theme::TOUCH_TARGET &&
                  level_layout::EXPLANATION_MARGIN == theme::MARGIN);
    engine::Text& text = theme::MakeLabel(object, "Text", "", level_layout::EXPLANATION_TEXT_SIZE,
                                          theme::TEXT_DARK, engine::TextAlignment::TopLeft);
    theme::MarkBody(text);
    engine::RectTransform& textRect = text.gameObject().rectTransform();
    textRect.Stretch();
    // On a stretched rectangle sizeDelta is the difference from the parent, so the card's size
    // cancels out and the text gets exactly EXPLANATION_TEXT_WIDTH by EXPLANATION_TEXT_HEIGHT. If
    // the card's height changes later, the text's height changes by the same amount.
    textRect.sizeDelta = {
        level_layout::EXPLANATION_TEXT_WIDTH - level_layout::EXPLANATION_CARD_WIDTH,
        level_layout::EXPLANATION_TEXT_HEIGHT - level_layout::EXPLANATION_CARD_HEIGHT};
    // The button with a margin on either side takes one height at the bottom and the band another
    // at the top; half their difference moves the text to the middle of what is left. For example,
    // 140 below and 100 above would lift it by 20.
    textRect.anchoredPosition = {
        0.0f, (theme::TOUCH_TARGET + 2.0f * theme::MARGIN - level_layout::EXPLANATION_BAND_HEIGHT) *
                  0.5f};
    explanation.explanationText = &text;
    // The pan gets the limits of the card's height and the frame, which is the part of that height
    // outside the text. A card of 900 with 660 of text, for example, has a frame of 240, so card
    // height is text height plus frame.
    explanation.largestHeight = level_layout::EXPLANATION_CARD_HEIGHT;
    explanation.smallestHeight = level_layout::EXPLANATION_CARD_SMALLEST_HEIGHT;
    explanation.frame =
        level_layout::EXPLANATION_CARD_HEIGHT - level_layout::EXPLANATION_TEXT_HEIGHT;

    engine::Button& close =
        MakeKeyButton(object, "CloseButton", "close", theme::PRIMARY, theme::TEXT_LIGHT);
    theme::Place(close.gameObject().rectTransform(), {0.5f, 0.0f}, {320.0f, theme::TOUCH_TARGET},
                 {0.0f, theme::MARGIN});
    close.AddListener([&explanation] { explanation.OnCloseBtnClick(); });
    help.explanationPan = &explanation;
}

// The icons of each page, one or two.
constexpr std::array<std::array<const char*, 2>, quiz::IndicationsPan::PAGE_COUNT> PAGE_ICONS{{
    {"sprites/icons/quiz.svg", nullptr},
    {"sprites/icons/timer.svg", nullptr},
    {"sprites/icons/heart.svg", nullptr},
    {"sprites/icons/star.svg", nullptr},
    {"sprites/icons/help_fifty.svg", "sprites/icons/help_vote.svg"},
    {"sprites/icons/help_time.svg", "sprites/icons/help_skip.svg"},
    {"sprites/icons/help_heart.svg", "sprites/icons/help_explanation.svg"},
    {"sprites/icons/shop.svg", "sprites/icons/video.svg"},
    {"sprites/icons/pencil.svg", nullptr},
}};

// An arithmetic test is one timed score without levels or stars: its first pages are its own,
// the pages on help options, coins and the pad are the quizzes'.
constexpr std::size_t ARITHMETIC_PAGES = 4;
// Used for the last of the arithmetic pages, index 3. It has the same type as an entry of
// PAGE_ICONS, so MakePage can bind one reference to either.
constexpr std::array<const char*, 2> ARITHMETIC_SCORE_ICONS{"sprites/icons/star.svg",
                                                            "sprites/icons/video.svg"};

// Pages are children of the strip, and each is placed by its index alone. The arithmetic flag
// changes the texts of the first four pages and the icons of the fourth; from index 4 on both
// kinds of screen get the same page.
void MakePage(engine::GameObject& strip, std::size_t index, bool arithmetic) {
    engine::GameObject& page = strip.CreateChild("Page" + std::to_string(index));
    // A page is 40 narrower than the step between pages, so neighbours keep a gap of 40.
    page.rectTransform().sizeDelta = {quiz::IndicationsPan::PAGE_WIDTH - 40.0f,
                                      PAGE_HEIGHT + PageGrowth()};
    page.rectTransform().anchoredPosition = {
        quiz::IndicationsPan::PAGE_WIDTH * static_cast<float>(index), 0.0f};
    const bool ownPage = arithmetic && index < ARITHMETIC_PAGES;
    const auto& icons =
        ownPage && index == ARITHMETIC_PAGES - 1 ? ARITHMETIC_SCORE_ICONS : PAGE_ICONS[index];
    // A null second entry means a single icon, centred at x 0. A pair goes to -80 and 80, which
    // leaves 20 between two icons 140 wide.
    const bool pair = icons[1] != nullptr;
    for (std::size_t i = 0; i < (pair ? 2u : 1u); ++i) {
        engine::Image& icon = theme::MakeIcon(page, "Icon" + std::to_string(i), icons[i]);
        const float x = pair ? (i == 0 ? -80.0f : 80.0f) : 0.0f;
        theme::Place(icon.gameObject().rectTransform(), {0.5f, 1.0f}, {140.0f, 140.0f},
                     {x, -20.0f});
    }
    // The index counts from zero: page 3 of an arithmetic test asks for "ind_ar_3_title" and
    // "ind_ar_3_text", page 4 for "ind_4_title" and "ind_4_text". A new page needs both keys among
    // the texts.
    const std::string key = (ownPage ? "ind_ar_" : "ind_") + std::to_string(index);
    engine::Text& title =
        MakeKeyLabel(page, "Title", key + "_title", theme::HEADING_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    theme::ShrinkToFit(title);
    // From the top of the page down, the icon covers 20 to 160, the title 184 to 248, and the text
    // starts at 268.
    theme::Place(title.gameObject().rectTransform(), {0.5f, 1.0f}, {480.0f, 64.0f},
                 {0.0f, -184.0f});
    engine::Text& text =
        MakeKeyLabel(page, "Text", key + "_text", theme::BODY_SIZE, theme::TEXT_DARK);
    // A short text then starts right below the title and leaves the spare room beneath it.
    text.alignment = engine::TextAlignment::Top;
    theme::MarkBody(text);
    theme::Place(text.gameObject().rectTransform(), {0.5f, 1.0f},
                 {quiz::IndicationsPan::PAGE_WIDTH - 60.0f, PAGE_TEXT_HEIGHT + PageGrowth()},
                 {0.0f, -268.0f});
}

// Runs when the prefab is used, not when the screen is built. Pages and dots agree in number
// because PAGE_ICONS is sized by PAGE_COUNT, which also limits the loop over the dots.
void BuildIndications(engine::GameObject& root, bool arithmetic) {
    root.rectTransform().sizeDelta = {PAGES_WIDTH, PAGES_HEIGHT + PageGrowth()};
    auto& card = root.AddComponent<engine::Image>();
    card.color = theme::SURFACE;
    card.cornerRadius = theme::CORNER_RADIUS;
    auto& pan = root.AddComponent<ui::SlidingPan>();
    pan.pop = true;
    // At scale zero the whole card is invisible until the pan pops it up.
    root.rectTransform().localScale = {0.0f, 0.0f};
    auto& pages = root.AddComponent<quiz::IndicationsPan>();
    pages.toggleOnColor = theme::PRIMARY;
    pages.toggleOffColor = theme::DIVIDER;

    engine::GameObject& strip = root.CreateChild("Content");
    theme::Place(strip.rectTransform(), {0.5f, 1.0f},
                 {quiz::IndicationsPan::PAGE_WIDTH, PAGE_HEIGHT + PageGrowth()}, {0.0f, -40.0f});
    strip.rectTransform().pivot = {0.5f, 1.0f};
    pages.contentRectTransform = &strip.rectTransform();
    for (std::size_t i = 0; i < PAGE_ICONS.size(); ++i) {
        MakePage(strip, i, arithmetic);
        // child(i) is page i only as long as the strip holds nothing but pages, so no other child
        // may be created in it before or between them.
        pages.pages.push_back(&strip.child(i));
    }

    engine::GameObject& nav = root.CreateChild("Navigation");
    // The got-it button stands one margin above the card's bottom and is TOUCH_TARGET high; a
    // second margin above it gives this offset.
    theme::PlaceRow(nav.rectTransform(), 0.0f, theme::TOUCH_TARGET,
                    2.0f * theme::MARGIN + theme::TOUCH_TARGET);
    engine::Button& prev =
        theme::MakeFadingArrow(nav, "PrevButton", "sprites/icons/back.svg", theme::SURFACE);
    theme::Place(prev.gameObject().rectTransform(), {0.0f, 0.5f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    // The strip starts on page 0, which has no page before it. In the listeners, true asks for the
    // previous page and false for the next.
    prev.interactable = false;
    prev.AddListener([&pages] { pages.OnSwipeBtnClick(true); });
    engine::Button& next =
        theme::MakeFadingArrow(nav, "NextButton", "sprites/icons/next.svg", theme::SURFACE);
    theme::Place(next.gameObject().rectTransform(), {1.0f, 0.5f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    next.AddListener([&pages] { pages.OnSwipeBtnClick(false); });
    pages.prevBtn = &prev;
    pages.nextBtn = &next;
    constexpr float DOT = 18.0f;
    constexpr float DOT_STEP = 30.0f;
    for (int i = 0; i < quiz::IndicationsPan::PAGE_COUNT; ++i) {
        engine::Image& dot =
            theme::MakePanel(nav, "Dot" + std::to_string(i), theme::DIVIDER, DOT * 0.5f);
        dot.raycastTarget = false;
        // Centres the row for whatever number of pages: with nine, dot 0 lies at (0 - 4) * 30 =
        // -120, dot 4 at 0 and dot 8 at 120.
        const float x =
            (static_cast<float>(i) - (quiz::IndicationsPan::PAGE_COUNT - 1) * 0.5f) * DOT_STEP;
        theme::Place(dot.gameObject().rectTransform(), {0.5f, 0.5f}, {DOT, DOT}, {x, 0.0f});
        pages.toggles.push_back(&dot);
    }

    engine::Button& gotIt =
        MakeKeyButton(root, "GotItButton", "got_it", theme::SUCCESS, theme::TEXT_LIGHT);
    theme::Place(gotIt.gameObject().rectTransform(), {0.5f, 0.0f}, {360.0f, theme::TOUCH_TARGET},
                 {0.0f, theme::MARGIN});
    gotIt.gameObject().AddComponent<ui::MainAction>();
    auto& gotItBtn = gotIt.gameObject().AddComponent<quiz::GotItBtn>();
    gotIt.AddListener([&gotItBtn] { gotItBtn.OnGotItBtnClick(); });
}
}  // namespace

void MakeHelpRow(engine::GameObject& bar, quiz::Help& help) {
    auto& layout = bar.AddComponent<ui::HorizontalLayout>();
    layout.width = HELP_BUTTON_WIDTH;
    for (const HelpButtonSpec& spec : HELP_BUTTONS) {
        engine::Button& button = MakeHelpButton(bar, spec);
        // The dot binds tighter than .*, so this reads help.*(spec.button); for the first entry it
        // sets help.timeBtn.
        help.*spec.button = &button;
        // The handler is copied into the closure because the loop's spec is a local name, while
        // help is held by reference and has to outlive the button.
        button.AddListener([&help, onClick = spec.onClick] { (help.*onClick)(); });
        layout.childs.push_back(&button.gameObject().rectTransform());
    }
    // Runs once, after all the rectangles are in the list, so the spacing takes the whole row into
    // account.
    layout.AlignHorizontally();

    // expBtn was filled by the loop above through the table's last entry, so this part has to
    // follow the loop.
    engine::GameObject& expButton = help.expBtn->gameObject();
    auto& explanationBtn = expButton.AddComponent<quiz::ExplanationBtn>();
    explanationBtn.helpBtnsLayout = &layout;
    engine::Image& dot = theme::MakePanel(expButton, "Dot", theme::SUCCESS, 14.0f);
    dot.raycastTarget = false;
    theme::Place(dot.gameObject().rectTransform(), {1.0f, 1.0f}, {28.0f, 28.0f}, {6.0f, 6.0f});
    // Zero scale hides the dot at first. The component is given the rectangle and not the image,
    // because the scale belongs to the rectangle.
    dot.gameObject().rectTransform().localScale = {0.0f, 0.0f};
    explanationBtn.dot = &dot.gameObject().rectTransform();
    help.explanationBtn = &explanationBtn;

    // These indexes repeat the table's order: if an entry of HELP_BUTTONS moves, they must move
    // with it, or an option gets another one's icon.
    help.timeAdditionIcon = HELP_BUTTONS[0].icon;
    help.fiftyIcon = HELP_BUTTONS[1].icon;
    help.voteIcon = HELP_BUTTONS[2].icon;
    help.skipIcon = HELP_BUTTONS[3].icon;
    help.heartIcon = HELP_BUTTONS[4].icon;
    help.explanationIcon = HELP_BUTTONS[5].icon;
}

engine::Prefab IndicationsPrefab(bool arithmetic) {
    // The flag is captured by value, so the closure stays valid after the builder that asked for
    // it has returned.
    return [arithmetic](engine::GameObject& root) { BuildIndications(root, arithmetic); };
}

void MakeHelpPanels(engine::GameObject& canvas, quiz::Help& help, economy::CoinsDisplay* balance,
                    bool arithmetic) {
    help.coinsDisplay = balance;
    MakeExplanationPan(canvas, help);
    engine::GameObject& holder = canvas.CreateChild("Indications");
    holder.rectTransform().Stretch();
    // The backdrop is the holder's first child, so pages added under the holder later come after
    // it and cover it.
    help.darkBackgroundFader = &MakeBackdrop(holder, "Backdrop");
    help.indicationParent = &holder;
    help.indicationsPan = IndicationsPrefab(arithmetic);
    // Built last of these panels, so the shop covers the explanation card and the holder of the
    // help pages.
    auto& shop = MakeShop<economy::LevelShopPan>(canvas, balance);
    // Captures nothing and looks the level up at the moment of the call; without a controller the
    // callback does nothing.
    shop.onOpened = [] {
        if (quiz::LevelController* level = quiz::LevelController::Instance())
            level->isLevelActive = false;
    };
    shop.onClosed = [] {
        if (quiz::LevelController* level = quiz::LevelController::Instance())
            level->isLevelActive = true;
        // The instance of the moment, not the builder's parameter, which this lambda does not
        // capture. The balance may differ after a visit to the shop, so the buttons are refreshed,
        // except while an explanation is in progress.
        quiz::Help* help = quiz::Help::Instance();
        if (help && !help->explaining) help->UpdateHelpBtnState();
    };
}

}  // namespace screens
