/*
 * Compares the label texts with the remembered ones each frame and measures widths only after a
 * change, then hands the widest text to all labels as their fit sample.
 */
#include "ui/OneSizeLabels.h"

#include "engine/ui/Text.h"

namespace ui {

void OneSizeLabels::Update() {
    seen.resize(labels.size());
    bool changed = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]->text == seen[i]) continue;
        seen[i] = labels[i]->text;
        changed = true;
    }
    if (!changed) return;
    const engine::Text* widest = nullptr;
    float widestWidth = 0.0f;
    for (const engine::Text* label : labels) {
        const float width = label->PreferredWidth();
        // Taking the first label unconditionally keeps widest non-null even if all widths are 0.
        if (!widest || width > widestWidth) {
            widest = label;
            widestWidth = width;
        }
    }
    for (engine::Text* label : labels) label->fitSample = widest->text;
}

}  // namespace ui
