#pragma once
// The start-up screen's controller: waits until the texts are loaded, then clears the fade and
// opens the main menu. When the game cannot start (a packaged file or the data itself missing or
// damaged, another copy of the game holding the save folder) it says so on the loading screen
// instead of loading for ever, and the game's exit status says so too. When one language's texts
// cannot be read it tells the player that the game plays in the other before opening the menu.
// Lives on screen 0 and dies with it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace ui {
class Fade;
}

namespace core {

class LoadingManager : public engine::Component {
public:
    // How long the notice of a language fallback stays before the menu opens.
    static constexpr float FALLBACK_NOTICE_TIME = 5.0f;

    ui::Fade* fade = nullptr;                    // from the layout
    engine::GameObject* loadingLabel = nullptr;  // from the layout: hidden by a message
    engine::Text* errorText = nullptr;           // from the layout, inactive: shows a message

    // Whether this run stopped on a start-up failure (its exit status is then 1).
    static bool StartFailed();

protected:
    void Start() override;

private:
    engine::Routine WaitForTexts();
    void ShowError(const std::string& message);
    void ShowNotice(const std::string& message);
};

}  // namespace core
