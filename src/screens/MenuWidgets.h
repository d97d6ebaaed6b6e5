#pragma once
// Building blocks shared by the menu screens, on top of the theme: the screen fade, the back-key
// stack, the dimming backdrop, dialog cards, labels bound to language keys, toasts, switches and
// progress bars. Each returns the component its screen wires up.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/KeyedWidgets.h"
#include "screens/Theme.h"

namespace menus {
class ProgressUpdater;
}
namespace ui {
class DarkBackgroundFader;
class Fade;
class SlidingPan;
class Toast;
class ToggleButton;
}  // namespace ui

namespace screens {

// The full-screen fade, top-most under the canvas; opaque at first, it clears as the screen opens.
ui::Fade& MakeFade(engine::GameObject& canvas);
// The screen's back-key stack.
void MakeHierarchy(engine::Scene& scene);
// A centred card that pops in over the backdrop, with a title ("Title") at its top. Built active:
// its controller hides it when it first becomes active.
ui::SlidingPan& MakeDialog(engine::GameObject& canvas, const std::string& name, engine::Vec2 size,
                           const std::string& titleKey, ui::DarkBackgroundFader& backdrop);
// A round close button in the top-right corner of a card.
engine::Button& MakeCloseButton(engine::GameObject& card);
// The "OK" button ("OkButton") at the foot of a card.
void MakeOkButton(engine::GameObject& card, std::function<void()> onClick);
enum class ToastPlace { UnderTopBar, OverTopBar, NearBottom };
// The screen's one toast ("Toast" with "Icon" and "Text"), placed clear of what it announces.
ui::Toast& MakeToast(engine::GameObject& canvas, ToastPlace place);
// An on/off switch: a pill with its disk ("Disk"), wired to flip on a tap.
ui::ToggleButton& MakeToggle(engine::GameObject& parent, const std::string& name);
// A rounded bar ("Bar", its fill "Bar/Fill") across `row`, with an optional percentage label
// ("Percent") at its right end, driven by the ProgressUpdater added to `owner`.
menus::ProgressUpdater& MakeProgressBar(engine::GameObject& owner, engine::GameObject& row,
                                        engine::Color color, bool withPercent);

}  // namespace screens
