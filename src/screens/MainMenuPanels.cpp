/*
 * Builds the statistics dialog and the dialog with the soon_text message on the shared card from
 * MakeDialog. Each builder adds a controller component to the card, fills in the content and
 * returns the controller, so the caller decides what opens it. The statistics builder also stores
 * pointers to its labels and bar fills in the controller, which makes the order of the row table
 * part of the contract with StatsPan.
 */
#include "screens/MainMenuPanels.h"

#include "menus/CreditsPan.h"
#include "menus/StatsPan.h"
#include "screens/MenuWidgets.h"
#include "screens/ProgressWidgets.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
constexpr float ROW_WIDTH = 560.0f;
constexpr float ROW_HEIGHT = 112.0f;

// A caption with its number at the right and, optionally, a bar under both.
engine::Text& MakeStatRow(engine::GameObject& card, const char* name, const char* key,
                          float offsetY, engine::Color color, engine::Image** bar) {
    engine::GameObject& row = card.CreateChild(name);
    theme::Place(row.rectTransform(), {0.5f, 1.0f}, {ROW_WIDTH, ROW_HEIGHT}, {0.0f, offsetY});
    engine::Text& caption = MakeKeyLabel(row, "Label", key, theme::BODY_SIZE, theme::TEXT_DARK,
                                         engine::TextAlignment::Left);
    theme::Place(caption.rectTransform(), {0.0f, 1.0f}, {ROW_WIDTH - 200.0f, 56.0f});
    engine::Text& value =
        theme::MakeLabel(row, "Value", "0", theme::BODY_SIZE, color, engine::TextAlignment::Right);
    value.bold = true;
    value.wrap = false;
    theme::Place(value.rectTransform(), {1.0f, 1.0f}, {200.0f, 56.0f});
    // The bar is built only when the caller passes a place to store its fill; with null the row is
    // the caption line alone.
    if (bar) {
        engine::Image& track = theme::MakePanel(row, "Bar", theme::DIVIDER, 12.0f);
        track.raycastTarget = false;
        theme::Place(track.rectTransform(), {0.5f, 0.0f}, {ROW_WIDTH, 24.0f}, {0.0f, 16.0f});
        engine::Image& fill = theme::MakePanel(track.gameObject(), "Fill", color, 12.0f);
        fill.rectTransform().Stretch();
        fill.raycastTarget = false;
        fill.fillMethod = engine::FillMethod::Horizontal;
        fill.fillAmount = 0.0f;
        *bar = &fill;
    }
    return value;
}
}  // namespace

menus::StatsPan& MakeStatsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    // As tall as the progress page makes it (MakeProgressPage), which is more than the summary
    // rows need.
    ui::SlidingPan& pan = MakeDialog(canvas, "StatsPanel", {640.0f, 0.0f}, "stats_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& stats = card.AddComponent<menus::StatsPan>();
    float y = -130.0f;
    const struct {
        const char* name;
        const char* key;
        engine::Color color;
        int bar;  // -1: none
    } rows[] = {{"MeanRow", "stats_mean", theme::PRIMARY, 0},
                {"SpeedRow", "stats_speed", theme::INFO, 1},
                {"AttentionRow", "stats_attention", theme::ACCENT, 2},
                {"OverallRow", "stats_overall", theme::TEXT_DARK, -1},
                {"SolvedRow", "stats_solved", theme::SUCCESS, 3}};
    // The table position is the index into statsValuesText, while bar separately indexes
    // statsBarsFills: SolvedRow is value 4 but bar 3, because OverallRow has no bar. Reordering
    // the rows therefore changes which label each index reaches.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        engine::Image** bar =
            r.bar >= 0 ? &stats.statsBarsFills[static_cast<std::size_t>(r.bar)] : nullptr;
        stats.statsValuesText[i] = &MakeStatRow(card, r.name, r.key, y, r.color, bar);
        // A row without a bar takes 72 units, its 56-unit caption line and a gap of 16, so the
        // offsets run -130, -242, -354, -466 and -538.
        y -= r.bar >= 0 ? ROW_HEIGHT : ROW_HEIGHT - 40.0f;
    }
    MakeProgressPage(pan);
    // pan is itself a reference, so the capture refers to the component and stays valid after this
    // function returns.
    MakeCloseButton(card).AddListener([&pan] { pan.ClosePan(); });
    return stats;
}

menus::CreditsPan& MakeComingSoonPanel(engine::GameObject& canvas,
                                       ui::DarkBackgroundFader& backdrop) {
    constexpr float TEXT_HEIGHT = 150.0f;
    // The same growth goes into the card and the text box, so the space for the icon above and the
    // button below stays fixed.
    const float grown = theme::ParagraphGrowth(TEXT_HEIGHT);
    ui::SlidingPan& pan =
        MakeDialog(canvas, "ComingSoonPanel", {620.0f, 540.0f + grown}, "soon_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& panel = card.AddComponent<menus::CreditsPan>();
    engine::Image& icon = theme::MakeIcon(card, "Icon", "sprites/icons/timer.svg");
    theme::Place(icon.rectTransform(), {0.5f, 1.0f}, {100.0f, 100.0f}, {0.0f, -112.0f});
    engine::Text& text =
        MakeKeyLabel(card, "Text", "soon_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(text);
    theme::PlaceRow(text.rectTransform(), 1.0f, TEXT_HEIGHT + grown, -228.0f, 40.0f);
    MakeOkButton(card, [&panel] { panel.ClosePan(); });
    return panel;
}

}  // namespace screens
