#include "screens/DailyGoalWidgets.h"

#include "menus/DailyGoal.h"
#include "screens/MenuWidgets.h"

namespace screens {
namespace {
constexpr float CHOOSER_WIDTH = 206.0f;
}

void MakeDailyGoalLine(engine::GameObject& header, float offsetY) {
    engine::Text& line =
        theme::MakeLabel(header, "DailyGoal", "", theme::SMALL_SIZE, theme::TEXT_LIGHT);
    line.bold = true;
    line.wrap = false;
    theme::ShrinkToFit(line);
    theme::PlaceRow(line.rectTransform(), 1.0f, 48.0f, offsetY, theme::MARGIN);
    line.gameObject().AddComponent<menus::DailyGoalLine>().label = &line;
}

void MakeDailyGoalRow(engine::GameObject& parent, float offsetY, float height) {
    engine::GameObject& row = parent.CreateChild("DailyGoalRow");
    theme::PlaceRow(row.rectTransform(), 1.0f, height, offsetY, 0.0f);
    engine::Image& picture = theme::MakeIcon(row, "Icon", "sprites/icons/check.svg");
    theme::Place(picture.rectTransform(), {0.0f, 0.5f}, {64.0f, 64.0f});
    engine::Text& caption = MakeKeyLabel(row, "Label", "options_daily_goal", theme::BODY_SIZE,
                                         theme::TEXT_DARK, engine::TextAlignment::Left);
    theme::ShrinkToFit(caption);
    auto& captionRect = caption.rectTransform();
    captionRect.anchorMin = {0.0f, 0.5f};
    captionRect.anchorMax = {1.0f, 0.5f};
    captionRect.pivot = {0.0f, 0.5f};
    captionRect.sizeDelta = {-88.0f - CHOOSER_WIDTH - 16.0f, 60.0f};
    captionRect.anchoredPosition = {88.0f, 0.0f};
    engine::Button& button = theme::MakeButton(row, "GoalButton", "", theme::PRIMARY);
    theme::Place(button.rectTransform(), {1.0f, 0.5f}, {CHOOSER_WIDTH, 80.0f});
    auto& chooser = button.gameObject().AddComponent<menus::DailyGoalChooser>();
    chooser.label =
        &theme::ShrinkToFit(*button.gameObject().Find("Label")->GetComponent<engine::Text>());
    button.AddListener([&chooser] { chooser.OnClick(); });
}

}  // namespace screens
