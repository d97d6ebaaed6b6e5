/*
 * Finds the text on its own object and, if there is one, rewrites it in an endless routine.
 */
#include "core/Loading.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void Loading::Start() {
    loadingText = gameObject().GetComponent<engine::Text>();
    if (loadingText) StartRoutine(Animate());
}

engine::Routine Loading::Animate() {
    std::string text = LOADING;
    int counter = 0;
    while (true) {
        text += '.';
        // The fourth dot is dropped before it is shown, and the cycle restarts from the bare word.
        if (counter == 3) {
            text = LOADING;
            counter = 0;
        } else {
            ++counter;
        }
        loadingText->Set(text);
        co_await engine::Wait{STEP};
    }
}

}  // namespace core
