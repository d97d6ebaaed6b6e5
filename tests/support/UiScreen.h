#pragma once
// A one-screen game for component tests: screen 0 holds a stretched "Canvas" and whatever the
// test builds under it, inside the screen builder so Awake sees the bound fields.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

namespace ui_testing {

class UiScreenTest : public ::testing::Test {
protected:
    using Build = std::function<void(engine::GameObject& canvas)>;

    // Builds the screen and runs its first frame.
    void Load(Build build) {
        game.scene().RegisterScreen(0, [build = std::move(build)](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.rectTransform().Stretch();
            build(canvas);
        });
        game.LoadScreen(0);
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = game.FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    template <class T>
    T& Get(const std::string& path) {
        T* component = game.Find<T>(path);
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    void Press(const std::string& path) {
        game.runtime().input.PointerDown(Object(path).rectTransform().CanvasCenter());
        game.Frames(1);
    }
    void Release(const std::string& path) {
        game.runtime().input.PointerUp(Object(path).rectTransform().CanvasCenter());
        game.Frames(1);
    }

    testing_support::GameHarness game{{.registerGameScreens = false}};
};

}  // namespace ui_testing
