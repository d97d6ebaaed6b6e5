#pragma once
// The one long-lived object of the game, built by screen 0: it carries the data controller, the
// ads manager, the localization manager and the audio manager, and survives every screen change
// (the data controller marks it so). Built once per run; a second build destroys itself.

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace screens {

constexpr std::string_view PERSISTENT_OBJECT_NAME = "Persistent";

engine::GameObject& BuildPersistentObject(engine::Scene& scene);

}  // namespace screens
