/*
 * Turns the frame's press and release into handler calls. A press raycasts the tree and remembers
 * the up and click handlers found from the hit object upwards; the release uses them up and
 * raycasts again to decide on the click. Since these are raw pointers kept across frames,
 * OnDestroying clears them when their object goes.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
bool CatchesPointer(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* g = dynamic_cast<const Graphic*>(&object.component(i)); g && g->raycastTarget)
            return true;
    return false;
}

bool FadedOut(const GameObject& object) {
    const AlphaGroup* group = object.GetComponent<AlphaGroup>();
    // RaycastIn stops at such an object before it looks at the children, so the whole subtree lets
    // presses through.
    return group && group->alpha <= 0.0f;
}
}  // namespace

EventSystem::EventSystem(Scene& s) : scene(s) {
    // The destructor calls the scene again to unregister, so the scene must outlive this object.
    scene.SetDestroyObserver(this);
}

EventSystem::~EventSystem() {
    scene.SetDestroyObserver(nullptr);
}

GameObject* EventSystem::RaycastIn(GameObject& object, const Affine2D& parentToCanvas,
                                   const Rect& parentRect, Vec2 point) const {
    if (!object.activeInHierarchy() || object.isDestroyed() || FadedOut(object)) return nullptr;
    const RectTransform& rt = object.rectTransform();
    const Affine2D toCanvas = parentToCanvas * rt.LocalToParentIn(parentRect);
    const Vec2 size = rt.SizeIn(parentRect.Size());
    // The local origin is the pivot: a 200x100 object with its pivot in the middle spans -100..100
    // by -50..50.
    const Rect local{-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
    // Children are drawn over their parent and later siblings over earlier ones, so the search
    // runs children first, last to first. A child is tested even where it sticks out of its
    // parent's rectangle.
    for (std::size_t i = object.childCount(); i-- > 0;)
        if (GameObject* hit = RaycastIn(object.child(i), toCanvas, local, point)) return hit;
    // An object scaled to nothing has no inverse transform to bring the point into its local
    // space.
    if (!CatchesPointer(object) || std::fabs(toCanvas.Determinant()) < 1e-8f) return nullptr;
    return local.Contains(toCanvas.Inverse().Apply(point)) ? &object : nullptr;
}

GameObject* EventSystem::Raycast(Vec2 point) const {
    const Rect screen{0, 0, scene.canvasSize.x, scene.canvasSize.y};
    for (std::size_t i = scene.rootCount(); i-- > 0;)
        if (GameObject* hit = RaycastIn(scene.root(i), Affine2D{}, screen, point)) return hit;
    return nullptr;
}

void EventSystem::Dispatch(const Input& input) {
    if (input.pointerPressedThisFrame()) {
        GameObject* hit = Raycast(input.pressPosition());
        pressedObject = hit;
        // Both handlers are stored before OnPointerDown runs, so if that call destroys their
        // objects, OnDestroying can still clear them.
        upHandler = FindPointerHandler<IPointerUpHandler>(hit, &upHandlerObject);
        clickHandler = FindPointerHandler<IPointerClickHandler>(hit, &clickHandlerObject);
        GameObject* downOwner = nullptr;
        if (auto* down = FindPointerHandler<IPointerDownHandler>(hit, &downOwner))
            down->OnPointerDown({input.pressPosition(), input.pressPosition()});
    }
    // Not an else of the press: a quick tap can have both in one frame, and the press must be
    // handled first.
    if (!input.pointerReleasedThisFrame()) return;
    const PointerEvent release{input.releasePosition(), input.pressPosition()};
    IPointerUpHandler* up = upHandler;
    IPointerClickHandler* click = clickHandler;
    upHandler = nullptr;
    clickHandler = nullptr;
    upHandlerObject = clickHandlerObject = pressedObject = nullptr;
    if (up) up->OnPointerUp(release);
    if (!click) return;
    // Raycast after pointer-up, so the click goes by the tree as that handler left it.
    GameObject* releasedOver = Raycast(input.releasePosition());
    if (FindPointerHandler<IPointerClickHandler>(releasedOver) == click)
        click->OnPointerClick(release);
}

void EventSystem::OnDestroying(GameObject& object) {
    if (&object == pressedObject) pressedObject = nullptr;
    // Compared with the handler's owner, not the pressed object: the handler may sit on a parent
    // of what was hit.
    if (&object == upHandlerObject) {
        upHandlerObject = nullptr;
        upHandler = nullptr;
    }
    if (&object == clickHandlerObject) {
        clickHandlerObject = nullptr;
        clickHandler = nullptr;
    }
}

}  // namespace engine
