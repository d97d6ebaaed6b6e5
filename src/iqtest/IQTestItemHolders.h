#pragma once
// The pooled items of the IQ test screen: a picture of the question, and an answer button that
// keeps the player's choice in its record (so the choice survives paging) and, once the solution
// is shown, marks the right answer and a wrong choice. Made and recycled by the screen's two
// pools; filled by Setup for every question shown.

#include <string>

#include "core/IQTestContent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "ui/SimpleObjectPool.h"

namespace engine {
class Image;
}

namespace iqtest {

class IQTestQuestionItemHolder : public engine::Component,
                                 public ui::IPooledItem<core::IQTestQuestionItemData> {
public:
    // The picture: the image of its own object unless the layout names another.
    engine::Image* questionImage = nullptr;

    void Setup(const core::IQTestQuestionItemData& data) override;

protected:
    void Awake() override;
};

class IQTestAnswerButtonHolder : public engine::Component,
                                 public ui::IPooledItem<core::IQTestAnswerButtonData> {
public:
    static constexpr float SELECTED_ALPHA = 0.3f;
    static constexpr float SELECT_DURATION = 0.3f;
    static constexpr engine::Color CORRECT_MARK_COLOR{67, 160, 71, 150};
    static constexpr engine::Color WRONG_MARK_COLOR{244, 67, 54, 150};

    // The picture: the image of its own object unless the layout names another.
    engine::Image* answerImage = nullptr;
    // The record shown: content shared by every run, of which only isSelected changes.
    const core::IQTestAnswerButtonData* iQTestAnswerButtonData = nullptr;
    engine::Image* selectedImg = nullptr;  // from the layout
    // From the layout, optional: shown on the chosen answer, a cue besides the tint.
    engine::GameObject* selectedMark = nullptr;
    engine::Image* correctionImg = nullptr;   // from the layout: the mark's disc
    engine::Image* correctionIcon = nullptr;  // from the layout: a tick or a cross on the disc
    std::string correctSprite;                // from the layout
    std::string wrongSprite;                  // from the layout

    // The choice on the question on screen, shared by all answer buttons and rebuilt whenever a
    // question is shown. The pointers are only read while isSelectedExists holds.
    static engine::Image* previousSelectedImg;
    static engine::GameObject* previousSelectedMark;
    static const core::IQTestAnswerButtonData* previousSelectedData;
    static bool isSelectedExists;

    void Setup(const core::IQTestAnswerButtonData& data) override;
    void OnClick();
    static void OnQuestionChange();

protected:
    void Awake() override;

private:
    void ShowMark(engine::Color color, const std::string& sprite);
};

}  // namespace iqtest
