/*
 * Keeps one root object for service panels, holds it on top and routes the back key to the panel
 * in front. Obtain finds or creates the root, whose component claims the back key while it lives.
 * AddFullScreenPanel hangs a panel under that root, SetBackButton marks the button the key
 * presses, and the other helpers fill the panel, each building on AddBox.
 */
#include "engine/services/ServiceOverlay.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

GameObject& ServiceOverlay::Obtain(Scene& scene) {
    // The lookup by name is what keeps the root single, so another scene object must not use NAME.
    if (GameObject* existing = scene.Find(NAME)) return *existing;
    GameObject& root = scene.CreateObject(NAME);
    root.rectTransform().Stretch();
    root.DontDestroyOnLoad();
    root.AddComponent<ServiceOverlay>();
    return root;
}

GameObject& ServiceOverlay::Obtain() {
    return Obtain(Scene::Current());
}

void ServiceOverlay::Awake() {
    Input::Current().SetBackKeyClaim([this] { return ClaimBackKey(); });
}

void ServiceOverlay::OnDestroy() {
    // The claim captures this component, so it must be cleared before the component is gone.
    Input::Current().SetBackKeyClaim(nullptr);
}

bool ServiceOverlay::ClaimBackKey() {
    const GameObject& root = gameObject();
    // Later children are drawn on top, so the search runs from the last to the first. The
    // decrement sits in the test because the index is unsigned: three children give 2, 1, 0, and
    // none skips the loop.
    for (std::size_t i = root.childCount(); i-- > 0;) {
        GameObject& panel = root.child(i);
        if (!panel.activeInHierarchy() || panel.isDestroyed()) continue;
        auto* back = panel.GetComponent<OverlayBackButton>();
        if (!back) continue;
        if (back->button && back->button->interactable) back->button->onClick.Invoke();
        // The key counts as taken even when the button is not interactable, so it doesn't reach
        // what lies below the panel.
        return true;
    }
    return false;
}

void ServiceOverlay::Update() {
    // A screen built after the overlay would otherwise be drawn over it.
    Scene& s = scene();
    if (&s.root(s.rootCount() - 1) != &gameObject()) gameObject().SetAsLastSibling();
}

namespace overlay {

GameObject& AddFullScreenPanel(const std::string& name, Color backdrop) {
    GameObject& root = ServiceOverlay::Obtain();
    // Raises the overlay at once rather than at its next Update.
    root.SetAsLastSibling();
    GameObject& panel = root.CreateChild(name);
    panel.rectTransform().Stretch();
    panel.AddComponent<Image>().color = backdrop;
    return panel;
}

void SetBackButton(GameObject& panel, Button& button) {
    panel.AddComponent<OverlayBackButton>().button = &button;
}

GameObject& AddBox(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& box = parent.CreateChild(name);
    RectTransform& rect = box.rectTransform();
    rect.SetAnchors(anchor, anchor);
    // With pivot and anchor equal, the position is the offset between matching points: anchor (1,
    // 1) and position (-30, -40) put the box's top-right corner 30 units left of and 40 below the
    // parent's.
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return box;
}

GameObject& AddPanelImage(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size, Color color, float cornerRadius) {
    GameObject& box = AddBox(parent, name, anchor, position, size);
    Image& image = box.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return box;
}

Text& AddLabel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               std::string_view text, float fontSize, Color color, bool bold) {
    Text& label = AddBox(parent, name, anchor, position, size).AddComponent<Text>();
    label.Set(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.richText = false;  // texts of outside origin (share titles) must show as written
    return label;
}

Button& AddButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size, std::string_view label, Color fill, Color labelColor,
                  std::function<void()> onClick) {
    // A radius of half the height gives round ends: 42 for a button 84 high.
    GameObject& box = AddPanelImage(parent, name, anchor, position, size, fill, size.y * 0.5f);
    GameObject& text = box.CreateChild("Label");
    text.rectTransform().Stretch();
    Text& caption = text.AddComponent<Text>();
    caption.Set(label);
    caption.fontSize = 34.0f;
    caption.color = labelColor;
    caption.bold = true;
    // The button sits on the box, not the label, so a press on the label finds it by walking up
    // the parents.
    Button& button = box.AddComponent<Button>();
    button.AddListener(std::move(onClick));
    return button;
}

}  // namespace overlay
}  // namespace engine
