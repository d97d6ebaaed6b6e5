/*
 * Flips the statistics panel between its two pages and draws the charts of the second. Going to
 * the charts computes a fresh series from the play history and redraws the marks, labels and empty
 * note before the page is activated; going back just hides it. The flag `shown` decides which way
 * the next button press goes.
 */
#include "menus/ProgressPage.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/LocalizedText.h"
#include "core/PlayHistory.h"
#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SlidingPan.h"

namespace menus {
namespace {
// Offsets from the first day for the three date labels: with 30 days they are 0, 15 and 29.
constexpr std::array<int, 3> DATED_DAYS{0, ProgressSeries::DAYS / 2, ProgressSeries::DAYS - 1};

void Draw(ProgressChart& chart, const std::array<int, ProgressSeries::DAYS>& values, int firstDay) {
    const int largest = *std::max_element(values.begin(), values.end());
    // At least 1, so a chart of zeros divides by 1 and not by 0; its axis label still reads 0.
    const float top = static_cast<float>(std::max(1, largest));
    for (std::size_t i = 0; i < values.size(); ++i) {
        engine::Image* mark = chart.marks[i];
        if (mark == nullptr) continue;
        const float share = static_cast<float>(values[i]) / top;
        mark->gameObject().SetActive(values[i] > 0);
        auto& rect = mark->rectTransform();
        if (chart.markSize > 0.0f) {
            // A point travels the height less its own side, so the largest value stays inside the
            // area: height 200 and side 10 put it at 190.
            rect.anchoredPosition.y = share * (chart.height - chart.markSize);
        } else {
            rect.sizeDelta.y = share * chart.height;
        }
    }
    if (chart.top) chart.top->Set(std::to_string(largest));
    for (std::size_t i = 0; i < chart.dates.size(); ++i)
        if (chart.dates[i]) chart.dates[i]->Set(ShortDate(firstDay + DATED_DAYS[i]));
}
}  // namespace

void ProgressPage::Awake() {
    if (slidingPan)
        lerpEnd = slidingPan->OnLerpEnd.SubscribeOwned([this](bool center) {
            if (!center) Show(false);
        });
    Show(false);
}

void ProgressPage::SwitchPage() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    Show(!shown);
}

void ProgressPage::Show(bool progress) {
    shown = progress;
    if (progress) Fill();
    if (page) page->SetActive(progress);
    if (switchKey) switchKey->SetKey(progress ? "stats_summary" : "stats_progress");
}

void ProgressPage::Fill() {
    const ProgressSeries series =
        ProgressSeries::Compute(core::PlayHistory::Days(), core::DayNumber(engine::Clock::Now()));
    Draw(played, series.plays, series.firstDay);
    Draw(stars, series.stars, series.firstDay);
    for (std::size_t b = 0; b < bests.size(); ++b) Draw(bests[b], series.bests[b], series.firstDay);
    if (emptyNote) emptyNote->SetActive(!series.anyPlay);
}

}  // namespace menus
