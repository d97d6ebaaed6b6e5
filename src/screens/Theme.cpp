/*
 * Builds the scene objects that screens are made of and gives them their shared look. The small
 * builders (panel, label, icon) create one child with one graphic, and the button builders stack
 * these and add the Button last. Most builders leave position, and often size, to the caller, who
 * sets them afterwards with Place or PlaceRow. Nothing is kept between calls; the text growth
 * helpers read the current reading aids each time, so a screen built earlier keeps the room it was
 * given.
 */
#include "screens/Theme.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "ui/BodyText.h"
#include "ui/KeyboardFocus.h"

namespace theme {

// Anchor and pivot coincide, so the offset is measured between matching edges: anchor {0.5, 1}
// with offset {0, -120} puts the rectangle's top edge 120 units below the parent's top, centred.
void Place(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 size,
           engine::Vec2 offset) {
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
}

void PlaceRow(engine::RectTransform& rect, float anchorY, float height, float offsetY,
              float sideMargin) {
    rect.anchorMin = {0.0f, anchorY};
    rect.anchorMax = {1.0f, anchorY};
    rect.pivot = {0.5f, anchorY};
    // With the anchors spanning the parent's width, the x size is added to that width: a margin of
    // 32 gives -64, so a row on a 720 wide parent is 656 wide.
    rect.sizeDelta = {-2.0f * sideMargin, height};
    rect.anchoredPosition = {0.0f, offsetY};
}

engine::GameObject& MakeCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rectTransform().Stretch();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& ring = MakeOutline(canvas, "FocusRing", ACCENT, FOCUS_RING_WIDTH);
    // Placed in canvas units from the bottom-left corner by the focus.
    ring.rectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    ring.rectTransform().pivot = {0.0f, 0.0f};
    ring.SetActive(false);
    canvas.AddComponent<ui::KeyboardFocus>().ring = &ring;
    return canvas;
}

engine::GameObject& MakeOutline(engine::GameObject& parent, const std::string& name,
                                engine::Color color, float thickness) {
    engine::GameObject& outline = parent.CreateChild(name);
    outline.rectTransform().Stretch();
    // Each bar: anchors along one edge, as thick as asked across it.
    const struct {
        const char* name;
        engine::Vec2 anchorMin, anchorMax, size;
    } bars[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, thickness}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, thickness}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {thickness, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {thickness, 0.0f}},
    };
    for (const auto& bar : bars) {
        engine::GameObject& object = outline.CreateChild(bar.name);
        engine::RectTransform& rect = object.rectTransform();
        rect.SetAnchors(bar.anchorMin, bar.anchorMax);
        // On the axis where both anchors agree the pivot goes to that same edge, so the thickness
        // grows inwards. The top bar gets pivot {0.5, 1} and hangs down from the parent's top
        // edge.
        rect.pivot = {bar.anchorMin.x == bar.anchorMax.x ? bar.anchorMin.x : 0.5f,
                      bar.anchorMin.y == bar.anchorMax.y ? bar.anchorMin.y : 0.5f};
        rect.sizeDelta = bar.size;
        rect.anchoredPosition = {};
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        // The outline lies over its parent, so its bars must let touches through to what they
        // frame.
        image.raycastTarget = false;
    }
    return outline;
}

engine::Image& MakeBackground(engine::GameObject& parent, engine::Color color) {
    engine::GameObject& object = parent.CreateChild("Background");
    object.rectTransform().Stretch();
    // Moved to the front of the child list so it draws beneath its siblings, even when they were
    // built earlier.
    object.SetSiblingIndex(0);
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    // Only a background put directly on the canvas object recolours the bars; one inside a panel
    // leaves them alone.
    if (auto* canvas = parent.GetComponent<engine::Canvas>())
        canvas->barsTop = canvas->barsBottom = color;
    return image;
}

engine::Image& MakePanel(engine::GameObject& parent, const std::string& name, engine::Color color,
                         float cornerRadius) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name,
                        const std::string& text, float fontSize, engine::Color color,
                        engine::TextAlignment alignment) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& label = object.AddComponent<engine::Text>();
    label.Set(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

engine::Image& MakeIcon(engine::GameObject& parent, const std::string& name,
                        const std::string& sprite) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& MarkBody(engine::Text& label) {
    label.gameObject().AddComponent<ui::BodyText>();
    return label;
}

float TextGrowth() {
    // A text scale below 1 counts as 1, so layouts never get less room than their 100 % size.
    return std::max(1.0f, engine::CurrentReadingAids().textScale);
}

float ParagraphGrowth(float height) {
    const float growth = TextGrowth();
    // Squared because both line height and line count grow. At growth 1.5 a height of 80 needs 80
    // * 1.25 * 0.75 = 75 more; at 1 it needs nothing.
    return height * (growth * growth - 1.0f) * 0.75f;
}

engine::Text& ShrinkToFit(engine::Text& label) {
    // Reads the font size as it is now, so set that first. Size 32 may shrink to 21, while 26
    // would give 17 and is held at 20.
    label.minFontSize = std::max(MIN_FONT_SIZE, std::round(label.fontSize * 0.65f));
    return label;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& label, engine::Color color,
                           engine::Color labelColor) {
    engine::Image& background = MakePanel(parent, name, color, TOUCH_TARGET / 2.0f);
    engine::GameObject& object = background.gameObject();
    object.rectTransform().sizeDelta = {400.0f, TOUCH_TARGET};
    engine::Text& text = MakeLabel(object, "Label", label, BODY_SIZE, labelColor);
    text.gameObject().rectTransform().Stretch();
    text.bold = true;
    ShrinkToFit(text);
    return object.AddComponent<engine::Button>();
}

engine::Button& MakeIconButton(engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, engine::Color color) {
    engine::Image& background = MakePanel(parent, name, color, TOUCH_TARGET / 2.0f);
    engine::GameObject& object = background.gameObject();
    object.rectTransform().sizeDelta = {TOUCH_TARGET, TOUCH_TARGET};
    engine::Image& icon = MakeIcon(object, "Icon", sprite);
    icon.gameObject().rectTransform().Stretch();
    // On a stretched rectangle this insets the icon by 10 on each side, leaving 76 of the button's
    // 96.
    icon.gameObject().rectTransform().sizeDelta = {-20.0f, -20.0f};
    return object.AddComponent<engine::Button>();
}

engine::Button& MakeFadingArrow(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, engine::Color behind) {
    engine::Button& arrow = MakeIconButton(parent, name, sprite, behind);
    // The button tints the icon instead of its disk, so disabling the arrow fades only the
    // picture. This relies on the child name MakeIconButton gives.
    arrow.targetGraphic = arrow.gameObject().Find("Icon")->GetComponent<engine::Image>();
    arrow.disabledColor = {255, 255, 255, 70};
    return arrow;
}

}  // namespace theme
