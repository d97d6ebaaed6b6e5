#include "engine/app/Application.h"

namespace engine {

// On the desktop the program owns its loop; the web build hands it to the browser instead.
int Application::Run() {
    while (Step()) {
    }
    return exitCode;
}

}  // namespace engine
