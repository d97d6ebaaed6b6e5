/*
 * Builds a sheet from top to bottom on a new full-screen panel: title, lines, then the two
 * buttons. Both buttons run the same closure, which destroys the panel and passes the choice on.
 * The cancel button also serves as the panel's back button.
 */
#include "engine/services/ConfirmSheet.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr Color ACTION{63, 81, 181, 255};
constexpr Color QUIET{238, 238, 238, 255};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr float SHEET_SINK = 40.0f;  // the sheet's lower rounded corners stay below the screen
}  // namespace

void ConfirmSheet::Show(std::function<void(bool confirmed)> onAnswer) const {
    GameObject& panel = overlay::AddFullScreenPanel(name, overlay::DIM);
    GameObject& sheet = overlay::AddPanelImage(panel, "Sheet", BOTTOM, {0, -SHEET_SINK}, {720, 680},
                                               overlay::WHITE, 36.0f);
    overlay::AddLabel(sheet, "Title", TOP, {0, -50}, {640, 60}, title, 40.0f, overlay::INK, true);
    float top = -130.0f;
    for (const SheetLine& line : lines) {
        overlay::AddLabel(sheet, line.name, TOP, {0, top}, {640, line.height}, line.text,
                          line.fontSize, line.color, line.bold)
            .minFontSize = line.minFontSize;
        top -= line.height + 10.0f;
    }

    // Both buttons share the one answer; the panel goes before it is given, so a handler may
    // open the next sheet at once.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    GameObject* closing = &panel;
    auto respond = [answer, closing](bool confirmed) {
        // A second press finds the panel already destroyed and is dropped, which keeps the answer
        // single. onAnswer must not be empty, since calling an empty std::function throws.
        if (closing->isDestroyed()) return;
        closing->scene().Destroy(*closing);
        (*answer)(confirmed);
    };
    // Adding SHEET_SINK makes up for the hidden strip: 200 above the sheet's edge is 160 above the
    // screen's.
    overlay::AddButton(sheet, "ConfirmButton", BOTTOM, {0, SHEET_SINK + 160}, {560, 100},
                       confirmLabel, ACTION, overlay::WHITE, [respond] { respond(true); });
    Button& cancel =
        overlay::AddButton(sheet, "CancelButton", BOTTOM, {0, SHEET_SINK + 40}, {560, 100},
                           cancelLabel, QUIET, overlay::GREY, [respond] { respond(false); });
    overlay::SetBackButton(panel, cancel);
}

}  // namespace engine
