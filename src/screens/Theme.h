#pragma once
// The game's look in one place: the palette (Material colours), type sizes, spacing and the
// helpers that build the common widgets, so each screen builder reads like a description of its
// screen. Widgets are plain object subtrees with stable names that scripts and tests can find.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace theme {

// --- Palette ---
inline constexpr engine::Color PRIMARY{0x3F, 0x51, 0xB5, 0xFF};        // indigo 500
inline constexpr engine::Color PRIMARY_DARK{0x30, 0x3F, 0x9F, 0xFF};   // indigo 700
inline constexpr engine::Color PRIMARY_LIGHT{0xC5, 0xCA, 0xE9, 0xFF};  // indigo 100
inline constexpr engine::Color ACCENT{0xFF, 0xC1, 0x07, 0xFF};         // amber 500
inline constexpr engine::Color SUCCESS{0x4C, 0xAF, 0x50, 0xFF};        // green 500
inline constexpr engine::Color DANGER{0xF4, 0x43, 0x36, 0xFF};         // red 500
inline constexpr engine::Color INFO{0x03, 0xA9, 0xF4, 0xFF};           // light blue 500
// A header under white text: 4.8:1.
inline constexpr engine::Color INFO_DARK{0x02, 0x77, 0xBD, 0xFF};  // light blue 800
// Quieter text on the primary colour, still 5.7:1 on it.
inline constexpr engine::Color ON_PRIMARY_MUTED{0xE8, 0xEA, 0xF6, 0xFF};  // indigo 50
inline constexpr engine::Color SURFACE{0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr engine::Color BACKGROUND{0xEC, 0xEF, 0xF1, 0xFF};  // blue grey 50
inline constexpr engine::Color DIVIDER{0xCF, 0xD8, 0xDC, 0xFF};     // blue grey 100
inline constexpr engine::Color TEXT_DARK{0x26, 0x32, 0x38, 0xFF};   // blue grey 900
inline constexpr engine::Color TEXT_MUTED{0x54, 0x6E, 0x7A, 0xFF};  // blue grey 600: 5.4:1 on white
inline constexpr engine::Color TEXT_LIGHT{0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr engine::Color SCRIM{0x00, 0x00, 0x00, 0x00};  // backdrop, faded in to 80 %

// --- Type and spacing (canvas units; the canvas is 720 wide) ---
inline constexpr float TITLE_SIZE = 56.0f;
inline constexpr float HEADING_SIZE = 42.0f;
inline constexpr float BODY_SIZE = 32.0f;
inline constexpr float SMALL_SIZE = 26.0f;
// The smallest size a label shrinks to when its text is too long for it.
inline constexpr float MIN_FONT_SIZE = 20.0f;
inline constexpr float TOUCH_TARGET = 96.0f;  // never smaller than 88
inline constexpr float CORNER_RADIUS = 24.0f;
inline constexpr float MARGIN = 32.0f;
inline constexpr float FOCUS_RING_WIDTH = 6.0f;

// --- Placement ---
// Anchors a rectangle at a point of its parent (0..1 on each axis) with the pivot at the same
// point, so `offset` moves it inwards from that edge or corner.
void Place(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 size,
           engine::Vec2 offset = {});
// Stretches across the parent's width at a vertical anchor (0 bottom, 1 top), with side margins.
void PlaceRow(engine::RectTransform& rect, float anchorY, float height, float offsetY,
              float sideMargin = MARGIN);

// --- Widgets ---
// Lets a label whose text may be too long (a name, a title, a button, a price, in either
// language) shrink to fit its rectangle, down to about two thirds of its size.
engine::Text& ShrinkToFit(engine::Text& label);
// Marks the label as body text (ui::BodyText): its rectangle must give it room to grow.
engine::Text& MarkBody(engine::Text& label);
// The player's text size as a factor (1 to 1.5), for the room body texts are given: a screen is
// laid out for the size chosen when it is built.
float TextGrowth();
// The room a paragraph `height` tall at 100 % needs beyond it at the player's text size: its lines
// are taller, and more of them.
float ParagraphGrowth(float height);
// The screen's root, with the keyboard focus ring of the screen.
engine::GameObject& MakeCanvas(engine::Scene& scene);
// A rectangle's outline of four bars just inside the parent's edges (stretched over it).
engine::GameObject& MakeOutline(engine::GameObject& parent, const std::string& name,
                                engine::Color color, float thickness);
// A full-screen solid background under everything else of the parent.
engine::Image& MakeBackground(engine::GameObject& parent, engine::Color color = BACKGROUND);
// A rounded card.
engine::Image& MakePanel(engine::GameObject& parent, const std::string& name,
                         engine::Color color = SURFACE, float cornerRadius = CORNER_RADIUS);
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name,
                        const std::string& text, float fontSize = BODY_SIZE,
                        engine::Color color = TEXT_DARK,
                        engine::TextAlignment alignment = engine::TextAlignment::Center);
// A picture that keeps its aspect and lets touches through.
engine::Image& MakeIcon(engine::GameObject& parent, const std::string& name,
                        const std::string& sprite);
// A rounded button with a centred label (child "Label").
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& label, engine::Color color = PRIMARY,
                           engine::Color labelColor = TEXT_LIGHT);
// A round button showing an icon (child "Icon").
engine::Button& MakeIconButton(engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, engine::Color color = SURFACE);
// A round icon button whose icon fades while it has nothing to do (the first or last of a set of
// pages), drawn on a disk of the colour behind it so no halo shows.
engine::Button& MakeFadingArrow(engine::GameObject& parent, const std::string& name,
                                const std::string& sprite, engine::Color behind);

}  // namespace theme
