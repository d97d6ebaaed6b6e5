#pragma once
// Interfaces a component implements to receive presses on its object (or on a child of it that
// catches pointers and has no handler of its own).

#include "engine/math/Vec2.h"

namespace engine {

struct PointerEvent {
    Vec2 position{};       // canvas units, y up
    Vec2 pressPosition{};  // where the press began
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
