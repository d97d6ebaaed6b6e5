#pragma once
// A question put before something that cannot be undone ("Leave the test? ..."): Stay, the
// default (Enter, the back key, the first Tab stop), closes it and nothing happens; the other
// button closes it and runs the action asked about. Lives on the dialog's object beside its
// SlidingPan, built by the screen; starts hidden and dies with its screen.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ui {

class SlidingPan;

class ConfirmDialog : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Text* messageText = nullptr;  // from the layout

    // Shows the question; `onConfirm` runs only if the player confirms.
    void Ask(const std::string& message, Action onConfirm);
    void OnStayBtnClick();
    void OnConfirmBtnClick();

protected:
    void Awake() override;

private:
    SlidingPan* slidingPan = nullptr;
    Action confirmed;
    bool open = false;
};

}  // namespace ui
