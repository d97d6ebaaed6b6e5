#pragma once
// An options button that steps through a stored choice's few values ("5 a day", "125 %"): a tap
// stores the next value at once through `advance`, and the label shows `describe`, also each
// time the panel opens (the language may have changed). Lives on the button; dies with its
// screen.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace menus {

class CyclingChooser : public engine::Component {
public:
    engine::Text* label = nullptr;  // from the layout
    std::function<void()> advance;
    std::function<std::string()> describe;

    void OnClick();

protected:
    void OnEnable() override;

private:
    void Show();
};

}  // namespace menus
