#include "screens/ProgressWidgets.h"

#include <string>

#include "core/LocalizedText.h"
#include "engine/ui/Image.h"
#include "menus/ProgressPage.h"
#include "screens/MenuWidgets.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
constexpr float PAGE_WIDTH = 576.0f;
constexpr float AXIS_WIDTH = 56.0f;  // the column of the largest value, left of the marks
constexpr float PLOT_WIDTH = PAGE_WIDTH - AXIS_WIDTH;
constexpr float PITCH = PLOT_WIDTH / menus::ProgressSeries::DAYS;
constexpr float BAR_HEIGHT = 104.0f;  // at 100 %: it grows with the text, for the empty note
constexpr float BEST_ROW = 58.0f;
constexpr float POINT = 10.0f;
// The page's top under the card's title, and the page button's room at the card's foot.
constexpr float PAGE_TOP = 110.0f;
constexpr float BUTTON_GAP = 24.0f;
constexpr float BUTTON_BOTTOM = 28.0f;
// Darker than the theme's amber and green, so the marks stand out on white.
constexpr engine::Color STAR_ORANGE{0xEF, 0x6C, 0x00, 0xFF};  // orange 800
constexpr engine::Color GREEN_DARK{0x2E, 0x7D, 0x32, 0xFF};   // green 800

engine::Text& MakeSmallLabel(engine::GameObject& parent, const char* name, engine::Color color,
                             engine::TextAlignment alignment) {
    engine::Text& label = theme::MakeLabel(parent, name, "", theme::SMALL_SIZE, color, alignment);
    // Wrapping goes off so that a value or date too wide for its box shrinks on one line and
    // doesn't break into two.
    label.wrap = false;
    theme::ShrinkToFit(label);
    return label;
}

// The marks' area with its base line, `height` tall, its top `offsetY` from the page's top; a
// bar (points: a square) per day, grown or moved by the page.
void MakePlot(engine::GameObject& page, const std::string& name, float offsetY, float height,
              engine::Color color, menus::ProgressChart& chart, float markSize) {
    engine::GameObject& plot = page.CreateChild(name);
    // Anchored to the page's right edge, which leaves the 56-unit axis column free on the left.
    theme::Place(plot.rectTransform(), {1.0f, 1.0f}, {PLOT_WIDTH, height}, {0.0f, offsetY});
    engine::GameObject& base = plot.CreateChild("Base");
    theme::Place(base.rectTransform(), {0.5f, 0.0f}, {PLOT_WIDTH, 2.0f});
    base.AddComponent<engine::Image>().color = theme::DIVIDER;
    chart.height = height;
    chart.markSize = markSize;
    // A `markSize` of 0 means bars: they take their day's column less 6 units and start with no
    // height, so nothing shows until the page grows them. A positive size gives squares of that
    // side.
    const float width = markSize > 0.0f ? markSize : PITCH - 6.0f;
    for (std::size_t i = 0; i < chart.marks.size(); ++i) {
        engine::GameObject& mark = plot.CreateChild("Day" + std::to_string(i));
        // Centres the mark in its day's column. For a bar the margin is (PITCH - (PITCH - 6)) / 2
        // = 3 on each side, whatever the number of days.
        theme::Place(mark.rectTransform(), {0.0f, 0.0f}, {width, markSize},
                     {PITCH * static_cast<float>(i) + (PITCH - width) / 2.0f, 0.0f});
        engine::Image& image = mark.AddComponent<engine::Image>();
        image.color = color;
        image.raycastTarget = false;
        chart.marks[i] = &image;
    }
    // The label for the largest value hangs on the page, not on the plot, because it stands in the
    // axis column. It is 48 wide, which leaves 8 before the plot.
    chart.top = &MakeSmallLabel(page, (name + "Top").c_str(), theme::TEXT_MUTED,
                                engine::TextAlignment::Right);
    theme::Place(chart.top->rectTransform(), {0.0f, 1.0f}, {AXIS_WIDTH - 8.0f, 36.0f},
                 {0.0f, offsetY});
}

// A bar chart: its caption, the bars, and the dates of the first, middle and last day.
float MakeBarChart(engine::GameObject& page, const char* name, const char* key, float offsetY,
                   engine::Color color, menus::ProgressChart& chart) {
    engine::Text& caption =
        MakeKeyLabel(page, std::string(name) + "Caption", key, theme::SMALL_SIZE, theme::TEXT_DARK,
                     engine::TextAlignment::Left);
    caption.bold = true;
    theme::MarkBody(theme::ShrinkToFit(caption));
    const float growth = theme::TextGrowth();
    theme::PlaceRow(caption.rectTransform(), 1.0f, 38.0f * growth, offsetY, 0.0f);
    offsetY -= 44.0f * growth;
    MakePlot(page, name, offsetY, BAR_HEIGHT * growth, color, chart, 0.0f);
    offsetY -= BAR_HEIGHT * growth + 4.0f;
    const engine::TextAlignment alignments[] = {
        engine::TextAlignment::Left, engine::TextAlignment::Center, engine::TextAlignment::Right};
    const float anchors[] = {0.0f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < chart.dates.size(); ++i) {
        chart.dates[i] =
            &MakeSmallLabel(page, (std::string(name) + "Date" + std::to_string(i)).c_str(),
                            theme::TEXT_MUTED, alignments[i]);
        theme::Place(chart.dates[i]->rectTransform(), {anchors[i], 1.0f}, {170.0f, 34.0f},
                     {i == 0   ? AXIS_WIDTH
                      : i == 1 ? AXIS_WIDTH / 2.0f
                               : 0.0f,
                      offsetY});
    }
    return offsetY - 44.0f;
}
}  // namespace

menus::ProgressPage& MakeProgressPage(ui::SlidingPan& pan) {
    engine::GameObject& card = pan.gameObject();
    auto& progress = card.AddComponent<menus::ProgressPage>();
    progress.slidingPan = &pan;

    const float growth = theme::TextGrowth();
    engine::Image& sheet = theme::MakePanel(card, "ProgressPage", theme::SURFACE, 0.0f);
    theme::Place(sheet.rectTransform(), {0.5f, 1.0f}, {PAGE_WIDTH, 0.0f}, {0.0f, -PAGE_TOP});
    engine::GameObject& page = sheet.gameObject();
    progress.page = &page;
    float y =
        MakeBarChart(page, "Played", "progress_played", 0.0f, theme::PRIMARY, progress.played);
    y = MakeBarChart(page, "Stars", "progress_stars", y, STAR_ORANGE, progress.stars);

    engine::Text& note = MakeKeyLabel(page, "BestsCaption", "progress_days", theme::SMALL_SIZE,
                                      theme::TEXT_DARK, engine::TextAlignment::Left);
    note.bold = true;
    theme::MarkBody(theme::ShrinkToFit(note));
    theme::PlaceRow(note.rectTransform(), 1.0f, 38.0f * growth, y, 0.0f);
    y -= 44.0f * growth;
    const struct {
        const char* name;
        const char* key;
        engine::Color color;
    } bests[] = {{"BestSpeed", "progress_best_speed", theme::INFO_DARK},
                 {"BestAttention", "progress_best_attention", theme::PRIMARY},
                 {"BestArithmetic", "progress_best_arithmetic", GREEN_DARK},
                 {"BestIQ", "progress_best_iq", theme::TEXT_DARK}};
    float bottom = y;  // of the last best row's base line
    for (std::size_t b = 0; b < std::size(bests); ++b) {
        engine::Text& label =
            MakeKeyLabel(page, std::string(bests[b].name) + "Label", bests[b].key,
                         theme::SMALL_SIZE, theme::TEXT_MUTED, engine::TextAlignment::Left);
        theme::MarkBody(theme::ShrinkToFit(label));
        const float labelHeight = 30.0f * growth;
        theme::PlaceRow(label.rectTransform(), 1.0f, labelHeight, y, 0.0f);
        const float plotTop = y - labelHeight + 2.0f;
        MakePlot(page, bests[b].name, plotTop, BEST_ROW - 28.0f, bests[b].color, progress.bests[b],
                 POINT);
        bottom = plotTop - (BEST_ROW - 28.0f);
        y -= BEST_ROW + labelHeight - 30.0f + 14.0f;
    }
    // The page is as tall as its rows at the text size chosen; the card holds it and, a gap
    // below it, the page button.
    sheet.rectTransform().sizeDelta.y = -bottom;
    card.rectTransform().sizeDelta.y =
        PAGE_TOP - bottom + BUTTON_GAP + theme::TOUCH_TARGET + BUTTON_BOTTOM;

    // Over the first chart's empty marks, clear of its value column and of its base line by a
    // margin the last line's descenders cannot reach; in the charts' smaller face, so its three
    // lines fit there at every text size.
    constexpr float NOTE_CLEARANCE = 20.0f;
    engine::Text& empty =
        MakeKeyLabel(page, "EmptyNote", "progress_empty", theme::SMALL_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(theme::ShrinkToFit(empty));
    theme::Place(empty.rectTransform(), {1.0f, 1.0f},
                 {PLOT_WIDTH - 16.0f, (BAR_HEIGHT - NOTE_CLEARANCE) * growth},
                 {-8.0f, -44.0f * growth});
    progress.emptyNote = &empty.gameObject();

    engine::Button& turn = MakeKeyButton(card, "PageButton", "stats_progress");
    theme::Place(turn.rectTransform(), {0.5f, 0.0f}, {340.0f, theme::TOUCH_TARGET},
                 {0.0f, BUTTON_BOTTOM});
    progress.switchKey =
        turn.gameObject().Find("Label")->GetComponent<core::DynamicLocalizedText>();
    turn.AddListener([&progress] { progress.SwitchPage(); });
    return progress;
}

}  // namespace screens
