/*
 * Pins down the order in which the scene calls a component's hooks while objects are built,
 * activated, deactivated, instantiated, destroyed or carried over a screen switch. A recording
 * component appends each hook to one shared list. A test registers a screen builder, loads the
 * screen, acts on its objects and compares the list with the expected sequence. The list is
 * emptied between steps, so each comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {
std::vector<std::string> events;

// Records each hook with the value of a field the builder sets after AddComponent.
class Recorder : public engine::Component {
public:
    // A hook that ran before the builder set its own value would be recorded with "unbound", which
    // is how the tests see that Awake waits for the builder.
    std::string label = "unbound";

protected:
    void Awake() override { events.push_back("Awake:" + label); }
    void OnEnable() override { events.push_back("OnEnable:" + label); }
    void Start() override { events.push_back("Start:" + label); }
    void Update() override { events.push_back("Update:" + label); }
    void OnDisable() override { events.push_back("OnDisable:" + label); }
    void OnDestroy() override { events.push_back("OnDestroy:" + label); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives each fixture, so entries left by an earlier test have to go
    // first.
    void SetUp() override { events.clear(); }
    GameHarness game{{.registerGameScreens = false}};

    // Returns the recorded hooks and leaves the list empty. Calling it without using the result
    // discards what loading the screen recorded.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeRunsAfterTheBuilderHasBoundFieldsAndStartOnceBeforeTheFirstUpdate) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        auto& recorder = scene.CreateObject("A").AddComponent<Recorder>();
        events.push_back("built");
        recorder.label = "a";
    });
    // Request and switch are made separately on the scene here, so the list can be read before any
    // frame runs. The harness's own LoadScreen, used by the other tests, has already got past
    // Start when it returns.
    game.scene().LoadScreen(0);
    game.scene().ApplyPendingScreen();
    EXPECT_EQ(Take(), (Events{"built", "Awake:a", "OnEnable:a"}));
    game.Frames(2);
    EXPECT_EQ(Take(), (Events{"Start:a", "Update:a", "Update:a"}));
}

TEST_F(LifecycleTest, AnObjectBuiltInactiveWakesAtItsFirstActivation) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        auto& object = scene.CreateObject("Hidden");
        object.AddComponent<Recorder>().label = "h";
        object.SetActive(false);
    });
    game.LoadScreen(0);
    game.Frames(3);
    // Three frames pass without even an Awake, because the object was made inactive before its
    // builder finished.
    EXPECT_TRUE(Take().empty());

    game.FindObject("Hidden")->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, while Start waits for the next frame and
    // comes just before the first Update.
    EXPECT_EQ(Take(), (Events{"Awake:h", "OnEnable:h"}));
    game.Frames(1);
    EXPECT_EQ(Take(), (Events{"Start:h", "Update:h"}));

    game.FindObject("Hidden")->SetActive(false);
    game.Frames(1);
    game.FindObject("Hidden")->SetActive(true);
    game.Frames(1);
    // The frame spent inactive adds no Update, and the second activation repeats OnEnable alone.
    EXPECT_EQ(Take(), (Events{"OnDisable:h", "OnEnable:h", "Update:h"}))
        << "Awake and Start run once";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesOnlyTheChildrenThatWereActive) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        auto& parent = scene.CreateObject("P");
        parent.CreateChild("On").AddComponent<Recorder>().label = "on";
        auto& off = parent.CreateChild("Off");
        off.AddComponent<Recorder>().label = "off";
        off.SetActive(false);
    });
    game.LoadScreen(0);
    Take();
    engine::GameObject* parent = game.FindObject("P");
    parent->SetActive(false);
    // "Off" was inactive from the start, so it has nothing to disable now and nothing to enable
    // when the parent returns.
    EXPECT_EQ(Take(), (Events{"OnDisable:on"}));
    EXPECT_FALSE(game.FindObject("P/On")->activeInHierarchy());
    // The child's own flag stays set while its parent is off. That flag is what separates "On"
    // from "Off" when the parent is activated again.
    EXPECT_TRUE(game.FindObject("P/On")->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"OnEnable:on"}));
}

TEST_F(LifecycleTest, InstantiateWakesThePrefabAfterItIsBuilt) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) { scene.CreateObject("Root"); });
    game.LoadScreen(0);
    engine::Prefab prefab = [](engine::GameObject& root) {
        auto& r = root.AddComponent<Recorder>();
        events.push_back("prefab built");
        r.label = "copy";
    };
    // The hooks have already run when Instantiate returns, but only after the prefab function has
    // set the label, hence "Awake:copy".
    engine::GameObject& copy = game.scene().Instantiate(prefab, game.FindObject("Root"), "Copy");
    EXPECT_EQ(Take(), (Events{"prefab built", "Awake:copy", "OnEnable:copy"}));
    EXPECT_EQ(copy.Path(), "Root/Copy");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        scene.CreateObject("Doomed").AddComponent<Recorder>().label = "d";
    });
    game.LoadScreen(0);
    Take();
    engine::GameObject* doomed = game.FindObject("Doomed");
    game.scene().Destroy(*doomed);
    EXPECT_TRUE(Take().empty()) << "nothing happens before the frame ends";
    game.Frames(1);
    // The object still gets its Update in the frame it was destroyed in, and is torn down after
    // that. The old pointer must not be used from here on, so the next check looks the object up
    // by name.
    EXPECT_EQ(Take(), (Events{"Update:d", "OnDisable:d", "OnDestroy:d"}));
    EXPECT_EQ(game.FindObject("Doomed"), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveAScreenSwitchAndTheRestIsDestroyed) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        auto& keeper = scene.CreateObject("Keeper");
        keeper.AddComponent<Recorder>().label = "keeper";
        keeper.DontDestroyOnLoad();
        scene.CreateObject("Local").AddComponent<Recorder>().label = "local";
    });
    game.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Second"); });
    game.LoadScreen(0);
    Take();
    game.scene().LoadScreen(1);
    EXPECT_NE(game.FindObject("Local"), nullptr) << "the switch waits for the end of the frame";
    game.Frames(1);
    const Events seen = Take();
    // Both objects update once more before the switch. The keeper then records neither OnDisable
    // nor OnDestroy, so it is carried over without being switched off and on.
    EXPECT_EQ(seen,
              (Events{"Update:keeper", "Update:local", "OnDisable:local", "OnDestroy:local"}));
    EXPECT_NE(game.FindObject("Keeper"), nullptr);
    EXPECT_NE(game.FindObject("Second"), nullptr);
    EXPECT_EQ(game.FindObject("Local"), nullptr);
    EXPECT_EQ(game.scene().currentScreen(), 1);
}

TEST_F(LifecycleTest, FindWalksPathsFromTheRoots) {
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        scene.CreateObject("Canvas").CreateChild("Menu").CreateChild("Play");
        // A second root whose name starts with the first one's, so a path has to match whole
        // names.
        scene.CreateObject("Canvas2");
    });
    game.LoadScreen(0);
    ASSERT_NE(game.FindObject("Canvas/Menu/Play"), nullptr);
    EXPECT_EQ(game.FindObject("Canvas/Menu/Play")->Path(), "Canvas/Menu/Play");
    // "Play" exists, but one level deeper. A path may not skip a level, and a failed lookup gives
    // null.
    EXPECT_EQ(game.FindObject("Canvas/Play"), nullptr);
    EXPECT_EQ(game.FindObject("Nope"), nullptr);
}

}  // namespace
