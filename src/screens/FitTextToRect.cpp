#include "screens/FitTextToRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace screens {
namespace {
// Glyphs are rasterised at the screen's pixel size, which may wrap a little differently from the
// measure: keep a margin.
constexpr float FIT_MARGIN = 0.92f;
}  // namespace

void FitTextToRect::Awake() {
    label = gameObject().GetComponent<engine::Text>();
    if (label) largestSize = label->fontSize;
}

void FitTextToRect::Update() {
    if (!label) return;
    const engine::Vec2 box = rectTransform().Size();
    if (label->text == fittedText && box == fittedSize) return;
    fittedText = label->text;
    fittedSize = box;
    label->fontSize = largestSize;
    while (label->fontSize > MIN_FONT_SIZE &&
           label->PreferredHeight(box.x * FIT_MARGIN) > box.y * FIT_MARGIN)
        label->fontSize -= SIZE_STEP;
}

}  // namespace screens
