#pragma once
// One item of the question on screen, a picture or a short text on a coloured cell. Made and
// recycled by the question items' pool; filled by Setup for every question.

#include "core/CatalogueData.h"
#include "engine/scene/Component.h"
#include "ui/SimpleObjectPool.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quiz {

class QuestionItemHolder : public engine::Component,
                           public ui::IPooledItem<core::QuestionItemData> {
public:
    core::QuestionItemData questionItemData;
    engine::Image* questionItemImage = nullptr;  // of its own object
    engine::Text* questionItemText = nullptr;    // from the layout
    engine::RectTransform* rectTransform = nullptr;

    // True for the texts that take the question-mark colours.
    static bool IsMark(const std::string& text);
    // Shows the record at scale 0 (the level grows it in).
    void Setup(const core::QuestionItemData& data) override;

protected:
    void Awake() override;
};

}  // namespace quiz
