#pragma once
// The placement of a GameObject inside its parent's rectangle: anchors, pivot, anchored position,
// size delta, scale and rotation about z. Canvas units, y pointing up. Every object has one.

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner(&owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localScale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees about z, counter-clockwise

    GameObject& gameObject() const { return *owner; }

    // Fills the parent: anchors at the corners, no size delta, centred pivot.
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max);

    // Size of the rectangle once the parent's size is known.
    Vec2 Size() const;
    // The rectangle in the object's own space, relative to its pivot (unscaled).
    Rect LocalRect() const;
    // Maps the object's own space into its parent's own space.
    Affine2D LocalToParent() const;
    // Maps the object's own space onto the canvas (origin bottom-left of the screen).
    Affine2D LocalToCanvas() const;
    // The centre of the rectangle on the canvas.
    Vec2 CanvasCenter() const;
    // False for a point outside the rectangle and for an object scaled to nothing.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // The same, given the parent's size and its own-space rectangle: used by walks of the tree
    // that carry the parent's values down instead of climbing for each object.
    Vec2 SizeIn(Vec2 parentSize) const;
    Affine2D LocalToParentIn(const Rect& parentLocalRect) const;

private:
    Rect ParentLocalRect() const;
    GameObject* owner;
};

}  // namespace engine
