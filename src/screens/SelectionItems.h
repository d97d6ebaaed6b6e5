#pragma once
// The pooled items of the selection screen's lists, as prefabs for the pools: a test item (its
// picture, name and progress bar) and a level button (number, star marks, padlock).

#include "engine/scene/Scene.h"

namespace screens {

constexpr engine::Vec2 TEST_ITEM_SIZE{656.0f, 150.0f};
constexpr engine::Vec2 LEVEL_BUTTON_SIZE{150.0f, 170.0f};

void BuildTestItem(engine::GameObject& root);
void BuildLevelButton(engine::GameObject& root);

}  // namespace screens
