#pragma once
// The "obtained / total" stars label of the main menu, counting up over 1.5 s shortly after the
// screen opens. Lives on the label's object; dies with its screen.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace menus {

class TotalStars : public engine::Component {
public:
    static constexpr float START_DELAY = 0.3f;
    static constexpr float COUNT_DURATION = 1.5f;

    engine::Text* totalStarsText = nullptr;  // the label of this object

protected:
    void Start() override;

private:
    engine::Routine CountStars();
};

}  // namespace menus
