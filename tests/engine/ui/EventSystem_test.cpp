// Hit testing on the canvas: the last drawn pointer catcher wins, what is flattened or hidden
// with its parent is never hit, a turned rectangle is hit where it shows, and presses go to the
// nearest handler above the object hit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameHarness.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// A canvas holding a full-screen back button and a front button of 200 x 200 in its middle.
class PointerScene : public ::testing::Test {
protected:
    PointerScene() {
        canvas = &game.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Siblings draw in the order they are created, so the front button, made second, lies over
        // the back one.
        back = &MakeButton(*canvas, "Back", {720, 1280}, "back");
        front = &MakeButton(*canvas, "Front", {200, 200}, "front");
    }

    GameObject& MakeButton(GameObject& parent, const std::string& name, Vec2 size,
                           const std::string& tag) {
        GameObject& object = parent.CreateChild(name);
        object.rectTransform().sizeDelta = size;
        object.AddComponent<engine::Image>();
        // The tag is captured by value because the listener outlives this call. The shared click
        // list then records which buttons fired and in what order.
        object.AddComponent<engine::Button>().AddListener([this, tag] { clicks.push_back(tag); });
        return object;
    }

    // A frame runs after the press and another after the release, so the two are handled in
    // separate frames.
    void Tap(Vec2 at) {
        game.runtime().input.PointerDown(at);
        game.Frames(1);
        game.runtime().input.PointerUp(at);
        game.Frames(1);
    }

    testing_support::GameHarness game{{.registerGameScreens = false}};
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    std::vector<std::string> clicks;
    // Half of the 720 x 1280 canvas. The front button spans 260 to 460 across and 540 to 740 up
    // around it.
    const Vec2 middle{360, 640};
};

TEST_F(PointerScene, TheLastDrawnCatcherTakesThePress) {
    // The first tap lies inside both buttons and the second only inside the back one, so one click
    // each shows that the covered button stays silent.
    Tap(middle);
    Tap({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST(HitTesting, ObjectsFlattenedOrHiddenWithTheirParentAreNotHit) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and get both objects as
        // arguments.
        void (*hide)(GameObject& front, GameObject& canvas);
    };
    const Case cases[] = {
        {"flattened in one direction",
         [](GameObject& f, GameObject&) {
             // Only the height collapses; the width keeps its scale of 1, yet no area is left to
             // hit.
             f.rectTransform().localScale = {1, 0};
         }},
        {"inside a parent scaled to nothing",
         [](GameObject& f, GameObject& c) {
             // The holder is created last, so the front object inside it would still be drawn over
             // the back one. Only the holder's zero scale can make the ray pass.
             GameObject& holder = c.CreateChild("Holder");
             f.SetParent(&holder);
             holder.rectTransform().localScale = {0, 0};
         }},
        {"inside an inactive parent",
         [](GameObject& f, GameObject& c) {
             GameObject& holder = c.CreateChild("Holder");
             f.SetParent(&holder);
             // The front object's own active flag is untouched; the parent's state alone must
             // exclude it.
             holder.SetActive(false);
         }},
        {"inside a parent faded out",
         [](GameObject& f, GameObject& c) {
             GameObject& holder = c.CreateChild("Holder");
             f.SetParent(&holder);
             // Zero alpha from a group removes the object from hit testing, unlike a transparent
             // colour on the image itself, which still blocks.
             holder.AddComponent<engine::AlphaGroup>().alpha = 0.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::GameHarness fresh{{.registerGameScreens = false}};
        GameObject& root = fresh.scene().CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        GameObject& backObject = root.CreateChild("Back");
        backObject.rectTransform().Stretch();
        backObject.AddComponent<engine::Image>();
        GameObject& frontObject = root.CreateChild("Front");
        frontObject.rectTransform().sizeDelta = {200, 200};
        frontObject.AddComponent<engine::Image>();
        c.hide(frontObject, root);
        // No frame runs after hiding, so the hit test must take the change into account at once.
        EXPECT_EQ(fresh.runtime().events.Raycast({360, 640}), &backObject);
    }
}

TEST_F(PointerScene, ARaycastTargetInFrontCatchesThePressAndAnImageThatIsNoTargetLetsItThrough) {
    // Added after both buttons, so it is drawn over them. It has no handler, and neither has the
    // canvas above it, so a press it catches reaches no button.
    GameObject& cover = canvas->CreateChild("Cover");
    cover.rectTransform().Stretch();
    auto& shade = cover.AddComponent<engine::Image>();
    shade.color = {0, 0, 0, 0};  // invisible, yet it still blocks
    Tap(middle);
    EXPECT_TRUE(clicks.empty());
    shade.raycastTarget = false;
    Tap(middle);
    // A single entry also shows that the blocked first tap was not delivered late.
    EXPECT_EQ(clicks, std::vector<std::string>{"front"});
}

TEST_F(PointerScene, ARotatedButtonIsHitInsideItsTurnedRectangleOnly) {
    // The first point is 95 right and 95 up from the middle, within the unturned half side of 100.
    // Turned by 45 degrees, the side faces that diagonal at a distance of 100, while the point is
    // about 134 away.
    front->rectTransform().rotation = 45.0f;
    // (455, 735) lies in a corner of the square before it turns, outside it once turned.
    EXPECT_EQ(game.runtime().events.Raycast({455, 735}), back);
    // This point is 135 above the middle: past the unturned edge at 100, but inside the turned
    // corner, which reaches about 141.
    EXPECT_EQ(game.runtime().events.Raycast({360, 775}), front);
}

// Records the pointer events delivered to its object.
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(const engine::PointerEvent&) override { events.emplace_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { events.emplace_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { events.emplace_back("click"); }
};

// The panel has no image, so the ray hits the icon, which has no handler, and the events climb to
// the panel.
TEST_F(PointerScene, PressesOnAChildGoToTheNearestHandlerAbove) {
    GameObject& panel = canvas->CreateChild("Panel");
    panel.rectTransform().sizeDelta = {300, 300};
    auto& log = panel.AddComponent<PointerLog>();
    GameObject& icon = panel.CreateChild("Icon");
    icon.rectTransform().sizeDelta = {100, 100};
    icon.AddComponent<engine::Image>();
    Tap(middle);
    // The order matters: the release is delivered before the click it completes.
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up", "click"}));
    // The front button lies under the icon too, but it is a sibling of the panel and not an
    // ancestor, so it gets nothing.
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
