#pragma once
// The animated "Loading" label of the start-up screen: one, two, three dots and none, a step
// every 0.2 s for as long as it lives. Lives on the label's object; dies with screen 0.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace core {

class Loading : public engine::Component {
public:
    static constexpr float STEP = 0.2f;
    static constexpr const char* LOADING = "Loading ";

    engine::Text* loadingText = nullptr;  // the label of this object

protected:
    void Start() override;

private:
    engine::Routine Animate();
};

}  // namespace core
