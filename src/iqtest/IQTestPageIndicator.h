#pragma once
// The page number of the IQ test screen with its previous and next buttons: it pages the test
// controller one question at a time and stops at the first and the last page. Lives on the page
// bar's object of the IQ test screen; dies with it.

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace iqtest {

class IQTestPageIndicator : public engine::Component {
public:
    static constexpr int QUESTION_COUNT = 40;

    engine::Text* questionIndexText = nullptr;  // from the layout
    engine::Button* previousBtn = nullptr;      // from the layout
    engine::Button* nextBtn = nullptr;          // from the layout
    engine::Text* pageCountText = nullptr;      // from the layout, optional: "/ 40"
    int currentQuestionIndex = 1;               // the page, 1-based
    // The last page: the test's question count, so "next" never runs past its last question.
    int lastPage = QUESTION_COUNT;

    void OnNextQuestionClick();
    void OnPreviousQuestionClick();
    void UpdateQuestionIndexText();
    void UpdateBtnInteractivity();
    void GoToFirstQuestion();
    // The test's question count becomes the last page.
    void SetPageCount(int count);

protected:
    void Start() override;

private:
    void Turn(int step);
};

}  // namespace iqtest
