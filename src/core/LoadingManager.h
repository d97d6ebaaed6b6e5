#pragma once
// The start-up screen's controller: waits until the texts are loaded, then clears the fade and
// opens the main menu. When the game's settings or texts cannot be loaded, or a packaged file is
// damaged, or another copy of the game holds the save folder, it says so on the loading screen
// instead of loading for ever. Lives on screen 0 and
// dies with it.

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
    static constexpr const char* DAMAGED_FILES_KEY = "damaged_files";
    static constexpr const char* SAVE_FOLDER_BUSY_KEY = "save_folder_busy";
    // The same message when no language could be loaded.
    static constexpr const char* SAVE_FOLDER_BUSY =
        "Tavrin is already running with this save folder";

    ui::Fade* fade = nullptr;                    // from the layout
    engine::GameObject* loadingLabel = nullptr;  // from the layout: hidden on a failure
    engine::Text* errorText = nullptr;           // from the layout, inactive: shown on a failure

protected:
    void Start() override;

private:
    engine::Routine WaitForTexts();
    void ShowError(const std::string& message);
};

}  // namespace core
