/*
 * Keeps the first overlay to wake: a later one fails to claim the instance and leaves Awake before
 * looking up a label or being marked to survive.
 */
#include "ui/MDebugger.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace ui {

void MDebugger::Awake() {
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    if (!debugText) debugText = gameObject().GetComponent<engine::Text>();
    assert(debugText && "MDebugger: needs a Text on its object or set in debugText");
    gameObject().DontDestroyOnLoad();
}

void MDebugger::Print(const std::string& t) {
    debugText->Set(debugText->text + t + "\n---\n ");
}

}  // namespace ui
