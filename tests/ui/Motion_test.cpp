// Reduced motion through the real screens: whatever used to pop, grow, slide, drop or spin into
// view stands still where it ends while it fades in, and play keeps its timings.

#include "ui/Motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/ScreenIndex.h"
#include "economy/FortuneWheelManager.h"
#include "engine/app/ClickTarget.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "iqtest/IQGraph.h"
#include "iqtest/IQTestEndLevelMenu.h"
#include "iqtest/IQTestLevelController.h"
#include "iqtest/IQTestSelectionManager.h"
#include "menus/SelectionManager.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/EndLevelMenuPan.h"
#include "quiz/LevelController.h"
#include "riddles/AnswerHolderBtn.h"
#include "riddles/LetterHolderBtn.h"
#include "riddles/RiddleCorrection.h"
#include "riddles/RiddleSelection.h"
#include "riddles/RiddlesLevelController.h"
#include "screens/Screens.h"
#include "support/GameHarness.h"
#include "support/IQTestFixture.h"
#include "support/RiddleFixture.h"
#include "ui/Toast.h"

namespace {
using engine::GameObject;
using Objects = std::vector<GameObject*>;

// One run of the game, with or without reduced motion, on the game's data or a fixture's.
class Playthrough {
public:
    enum class Data { Game, Riddles, IQTests };

    // Sets the switch in both directions, so a run does not inherit the setting of the run before
    // it. It is set before Boot or any of the screen loads that a run asks for.
    Playthrough(Data data, bool reduced)
        : riddleData(data == Data::Riddles ? std::make_unique<fixtures::RiddleDataDir>() : nullptr),
          iqData(data == Data::IQTests ? std::make_unique<fixtures::IQTestDataDir>() : nullptr),
          game(riddleData ? testing_support::HarnessOptions{.dataDir = riddleData->path()}
               : iqData   ? testing_support::HarnessOptions{.dataDir = iqData->path()}
                          : testing_support::HarnessOptions{}) {
        ui::SetReducedMotion(reduced);
    }

    // Screen 0 with the long-lived object, until the texts are ready.
    void Boot() {
        game.BootToTexts();
        // Saved data is reached through the DataController instance, so these fields are set after
        // the boot and before the next screen reads them.
        Save().areIndicationsShown = true;
        Save().areArithmeticIndicationsShown = true;
        Save().langEn = true;
    }
    void OpenLevel() {
        Boot();
        // The selection is held in static fields that outlive a screen, so it is set before the
        // load, and set again in each run.
        menus::SelectionManager::clickedCategoryIndex = 0;
        menus::SelectionManager::clickedTestIndex = 0;
        menus::SelectionManager::clickedLevelButtonIndex = 0;
        game.LoadScreen(screens::LEVEL);
    }
    static core::GameData& Save() { return core::DataController::Instance()->gameData; }
    // Needs a loaded level screen, since the instance is dereferenced without a check.
    static quiz::LevelController& Level() { return *quiz::LevelController::Instance(); }
    // The right answer on screen, if the question has been dealt.
    static GameObject* RightAnswer() {
        for (GameObject* object : Level().answerButtonObjects)
            if (object->GetComponent<quiz::AnswerButtonHolder>()->answerButtonData.isCorrect)
                return object;
        return nullptr;
    }
    // An empty error means that a click on the object would reach it at this moment.
    bool Tappable(const GameObject& object) {
        return engine::FindClickTarget(game.runtime(), object).error.empty();
    }

    // Runs `seconds` frame by frame, noting how the objects `watched` gives are drawn (on the
    // canvas, and how opaque) whenever they can be seen. Then each must be seen, end fully
    // opaque, and have stood still or not as asked.
    void Watch(const std::function<Objects()>& watched, float seconds) {
        // Placements are stored first and judged afterwards, because where an object ends is known
        // after the last frame. `watched` is called again in each frame, so objects may join the
        // set while it runs, as the stars of the end panel do. The watch must last until the
        // entrance is over, or the final opacity check fails.
        struct Sighting {
            const GameObject* object;
            engine::Affine2D placement;
        };
        std::vector<Sighting> seen;
        // Rounded up, so the watch covers at least the time asked for: 0.5 s at a step of 0.2 s
        // would take three frames.
        const int frames = static_cast<int>(std::ceil(seconds / game.step()));
        for (int frame = 0; frame < frames; ++frame) {
            game.Frames(1);
            for (GameObject* object : watched()) {
                const float opacity = Opacity(*object);
                // Objects that cannot be seen leave no sighting, so being moved into place while
                // hidden does not count as motion.
                if (!Visible(*object, opacity)) continue;
                // The whole placement on the canvas is kept, so growing, turning and sliding count
                // alike, also when it is a parent that moves.
                seen.push_back({object, object->rectTransform().LocalToCanvas()});
                if (opacity < 1.0f) faded = true;
            }
        }
        for (GameObject* object : watched()) {
            SCOPED_TRACE(object->Path());
            EXPECT_FLOAT_EQ(Opacity(*object), 1.0f) << "ends visible";
            EXPECT_TRUE(Visible(*object, 1.0f)) << "ends visible";
            const engine::Affine2D end = object->rectTransform().LocalToCanvas();
            bool sighted = false;
            for (const Sighting& s : seen) {
                if (s.object != object) continue;
                sighted = true;
                if (!Same(s.placement, end)) moved = true;
            }
            // Without this, an object that no frame ever showed would pass as having stood still.
            EXPECT_TRUE(sighted);
        }
    }

    // Both flags add up over all the Watch calls of a run and are not reset, so one moving object
    // is enough to set `moved` for the whole run.
    bool moved = false;  // something watched was seen anywhere but where it ended
    bool faded = false;  // something watched was seen partly transparent

private:
    // Multiplies the alpha of the groups on the object and on all its parents: a group at 0.5
    // inside another at 0.5 gives 0.25. Image colours are not looked at, so a fade made through a
    // colour does not count here.
    static float Opacity(const GameObject& object) {
        float opacity = 1.0f;
        for (const GameObject* o = &object; o; o = o->parent())
            if (const auto* group = o->GetComponent<engine::AlphaGroup>()) opacity *= group->alpha;
        return opacity;
    }
    // A determinant near zero means the object is drawn with no area, such as at scale 0. The
    // start of a pop is therefore not a sighting, while a scale of 0.01 on both axes, with a
    // determinant of 0.0001, is one.
    static bool Visible(const GameObject& object, float opacity) {
        return object.activeInHierarchy() && opacity > 0.0f &&
               std::fabs(object.rectTransform().LocalToCanvas().Determinant()) > 1e-6f;
    }
    // Compares all six numbers with a small tolerance, so float rounding in the last frames is not
    // taken for motion.
    static bool Same(const engine::Affine2D& a, const engine::Affine2D& b) {
        const auto near = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
        return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) &&
               near(a.tx, b.tx) && near(a.ty, b.ty);
    }

    // Members are built in the order they are declared and destroyed in reverse. The fixture
    // folders must stay above `game`, whose options take their paths, so that they exist before it
    // starts and outlast it.
    std::unique_ptr<fixtures::RiddleDataDir> riddleData;
    std::unique_ptr<fixtures::IQTestDataDir> iqData;

public:
    testing_support::GameHarness game;
};

// Null entries are dropped, so a caller can list parts that a screen may lack.
Objects Rects(std::initializer_list<engine::RectTransform*> rects) {
    Objects objects;
    for (engine::RectTransform* rect : rects)
        if (rect) objects.push_back(&rect->gameObject());
    return objects;
}

// Reads the level's lists anew on each call, so it also picks up items dealt after the watch has
// begun.
Objects LevelItems() {
    Objects items = Playthrough::Level().questionItemObjects;
    items.insert(items.end(), Playthrough::Level().answerButtonObjects.begin(),
                 Playthrough::Level().answerButtonObjects.end());
    return items;
}

void LevelScreen(Playthrough& run) {
    run.OpenLevel();
    run.Watch(LevelItems, 2.8f);
}

void TimeUpMarkAndToast(Playthrough& run) {
    run.OpenLevel();
    run.game.Advance(2.8f);
    // Leaves 0.05 s on the clock, so the time runs out early in the 0.5 s watch and the mark's
    // entrance falls inside it.
    Playthrough::Level().timeRemaining = 0.05f;
    GameObject* mark = run.game.FindObject("Canvas/TimeUp");
    ASSERT_NE(mark, nullptr);
    run.Watch([mark] { return Objects{mark}; }, 0.5f);
    run.game.Advance(1.5f);
    // All hearts are there: asking for one more says so in a toast.
    run.game.Click("Canvas/HelpBar/HeartButton");
    // The watch below reads the toast's instance in each frame, so it must exist by now.
    ASSERT_NE(ui::Toast::Instance(), nullptr);
    run.Watch([] { return Objects{&ui::Toast::Instance()->gameObject()}; }, 0.6f);
}

// Plays the level through with right answers, so that the panel comes up with its stars.
void EndPanel(Playthrough& run) {
    run.OpenLevel();
    run.game.Advance(2.8f);
    // Read before the first answer, so the loop bound does not depend on what play does to the
    // pool.
    const std::size_t questions = Playthrough::Level().questionsPool->size();
    for (std::size_t q = 0; q < questions; ++q) {
        run.game.Click(*Playthrough::RightAnswer());
        // Waits for the next question to be dealt. There is no wait after the last answer, so that
        // the watch catches the panel from its first frame.
        if (q + 1 < questions) run.game.Advance(1.4f);
    }
    auto* results = run.game.Find<quiz::EndLevelMenuPan>("Canvas/EndLevelPan");
    ASSERT_NE(results, nullptr);
    run.Watch(
        [results] {
            Objects objects{&results->gameObject()};
            // A star at scale 0 is left out, since the closing check demands that each object
            // given ends visible. A star joins the set in the frame in which it gets a size.
            for (engine::RectTransform* star : results->stars)
                if (star->localScale.x > 0.0f) objects.push_back(&star->gameObject());
            return objects;
        },
        4.0f);
}

void Wheel(Playthrough& run) {
    run.game.BootToMainMenu();
    GameObject* panel = run.game.FindObject("Canvas/WheelPanel");
    ASSERT_NE(panel, nullptr);
    run.Watch([panel] { return Objects{panel}; }, 1.6f);
    run.game.Click("Canvas/WheelPanel/TurnButton");
    auto* wheel = run.game.Find<economy::FortuneWheelManager>("Canvas/WheelPanel");
    // Covers the whole spin and the exit button that follows. In full motion the circle is seen at
    // angles other than its last one, which counts as having moved.
    run.Watch([wheel] { return Objects{wheel->Circle, &wheel->exitBtn->gameObject()}; }, 4.8f);
}

void RiddleBoardAndCorrection(Playthrough& run) {
    run.Boot();
    riddles::RiddleSelection::clickedRiddleIndex = 0;
    run.game.LoadScreen(core::RIDDLE);
    riddles::RiddlesLevelController& riddle = *riddles::RiddlesLevelController::Instance();
    run.Watch(
        [&riddle] {
            Objects objects;
            // Watches as many slots as the answer has letters, counted from the first one.
            for (std::size_t i = 0; i < riddle.correctAnswer.size(); ++i)
                objects.push_back(&riddle.answerHolderBtns[i]->gameObject());
            for (riddles::LetterHolderBtn* letter : riddle.letterHolders)
                objects.push_back(&letter->gameObject());
            return objects;
        },
        1.8f);
    // A wrong word: the board's first letters, never the answer itself.
    std::vector<int> wrong;
    // Takes the board's letters by index: an answer of five letters gives 0, 1, 2, 3, 4.
    for (int j = 0; wrong.size() < riddle.correctAnswer.size(); ++j) wrong.push_back(j);
    std::string spelled;
    for (const int j : wrong)
        spelled += riddle.letterHolders[static_cast<std::size_t>(j)]->Character();
    // Should the board happen to begin with the answer, the first and last taps change places.
    if (spelled == riddle.correctAnswer) std::swap(wrong.front(), wrong.back());
    for (const int j : wrong) {
        run.game.Click("Canvas/Play/Board/Letter" + std::to_string(j));
        run.game.Advance(0.35f);
    }
    auto* correction = run.game.Find<riddles::RiddleCorrection>("Canvas/RiddleCorrection");
    ASSERT_NE(correction, nullptr);
    run.Watch(
        [correction] {
            return Rects(
                {correction->riddleCorrection, correction->homeBtn, correction->restartBtn});
        },
        1.5f);
}

void IQTestResults(Playthrough& run) {
    run.Boot();
    iqtest::IQTestSelectionManager::clickedIQtestIndex = 0;
    run.game.LoadScreen(screens::IQ_TEST);
    run.game.Frames(1);
    // Nothing has been answered, so submitting brings up a dialog that has to be confirmed before
    // the results appear.
    run.game.Click("Canvas/BottomBar/SubmitButton");
    run.game.Advance(0.35f);  // the question about the unanswered questions
    run.game.Click("Canvas/SubmitDialog/ConfirmButton");
    auto* results = run.game.Find<iqtest::IQTestEndLevelMenu>("Canvas/IQTestEndLevelMenu");
    ASSERT_NE(results, nullptr);
    run.Watch(
        [results] {
            // The graph may be missing, in which case its cursor is passed as null and Rects drops
            // it.
            return Rects({results->iQScoreTitle, results->iQscorePan, results->exitBtn,
                          results->restartBtn,
                          results->iQGraph ? results->iQGraph->graphCursor : nullptr});
        },
        3.0f);
}

TEST(ReducedMotionScreensTest, WhatComesIntoViewStandsStillWhileItFadesInAndEndsVisible) {
    const struct Case {
        const char* name;
        Playthrough::Data data;
        void (*play)(Playthrough&);
    } cases[] = {
        {"the question and answers of the level screen", Playthrough::Data::Game, LevelScreen},
        {"the level's time-up mark and a toast", Playthrough::Data::Game, TimeUpMarkAndToast},
        {"the end panel and its stars", Playthrough::Data::Game, EndPanel},
        {"the daily wheel, its spin and its exit", Playthrough::Data::Game, Wheel},
        {"the riddle's slots, letters and correction panel", Playthrough::Data::Riddles,
         RiddleBoardAndCorrection},
        {"the IQ test's results", Playthrough::Data::IQTests, IQTestResults},
    };
    for (const Case& c : cases) {
        for (const bool reduced : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (reduced ? ", reduced" : ", full motion"));
            // A new run for each setting, so both flags start as false and no progress carries
            // over.
            Playthrough run(c.data, reduced);
            c.play(run);
            // Full motion is the control: the same watch sees it move.
            EXPECT_EQ(run.moved, !reduced);
            // Fading belongs to reduced motion alone here: in full motion these objects are seen
            // fully opaque from their first sighting.
            EXPECT_EQ(run.faded, reduced);
        }
    }
}

// Spins the wheel once with each setting from the same seed, and compares the prize, the resting
// angle and the number of frames until the coins arrive.
TEST(ReducedMotionScreensTest, TheWheelLandsOnTheSameSectorAndPaysTheSamePrizeAtTheSameMoment) {
    struct Spin {
        int framesToPayout = 0;
        int prize = 0;
        float restingAngle = 0.0f;
    };
    std::vector<Spin> spins;
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full motion");
        Playthrough run(Playthrough::Data::Game, reduced);
        run.game.BootToMainMenu();
        run.game.Advance(1.6f);
        const int coins = Playthrough::Save().coins;
        // Seeded right before the click, so that random numbers used up while the menu opened
        // cannot make the two spins differ.
        engine::Random::SetGlobalSeed(7);
        run.game.Click("Canvas/WheelPanel/TurnButton");
        Spin spin;
        // The limit ends the loop if no coins arrive. The prize is then 0 and the checks after the
        // loop fail.
        while (Playthrough::Save().coins == coins && spin.framesToPayout < 300) {
            run.game.Frames(1);
            ++spin.framesToPayout;
        }
        // The seed is global, so it is cleared before other runs and tests draw numbers.
        engine::Random::ClearGlobalSeed();
        spin.prize = Playthrough::Save().coins - coins;
        // Brings the angle within one turn and keeps its sign: 1110 becomes 30 and -1110 becomes
        // -30.
        spin.restingAngle = std::fmod(
            run.game.FindObject("Canvas/WheelPanel/Wheel/Circle")->rectTransform().rotation,
            360.0f);
        EXPECT_EQ(spin.prize, economy::FortuneWheelManager::PrizeAtRestingAngle(spin.restingAngle));
        spins.push_back(spin);
    }
    // Two runs that paid nothing would also be equal, so the first must have paid something.
    EXPECT_GT(spins[0].prize, 0);
    EXPECT_EQ(spins[1].prize, spins[0].prize);
    EXPECT_FLOAT_EQ(spins[1].restingAngle, spins[0].restingAngle);
    EXPECT_EQ(spins[1].framesToPayout, spins[0].framesToPayout);
}

// The frame from which a tap lands is the same with and without reduced motion, and it counts.
TEST(ReducedMotionScreensTest, TapsLandFromTheSameFrameAsWithFullMotion) {
    const struct Case {
        const char* name;
        Playthrough::Data data;
        void (*open)(Playthrough&);
        // Gives null until the object exists; it is asked again in each frame.
        GameObject* (*target)();
        int (*counted)();  // what the tap changes
    } cases[] = {
        {"a question's right answer", Playthrough::Data::Game,
         [](Playthrough& run) { run.OpenLevel(); }, [] { return Playthrough::RightAnswer(); },
         [] { return Playthrough::Level().correctAnswersCount; }},
        {"a riddle's first board letter", Playthrough::Data::Riddles,
         [](Playthrough& run) {
             run.Boot();
             riddles::RiddleSelection::clickedRiddleIndex = 0;
             run.game.LoadScreen(core::RIDDLE);
         },
         []() -> GameObject* {
             auto* riddle = riddles::RiddlesLevelController::Instance();
             return riddle && !riddle->letterHolders.empty()
                        ? &riddle->letterHolders.front()->gameObject()
                        : nullptr;
         },
         [] {
             return riddles::RiddlesLevelController::Instance()->letterHolders.front()->IsInSlot()
                        ? 1
                        : 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int firstFrame[2] = {0, 0};
        for (const bool reduced : {false, true}) {
            Playthrough run(c.data, reduced);
            engine::Random::SetGlobalSeed(11);  // the same deal, in the same order
            c.open(run);
            // A reference into the array, so the loop's count is stored there for the comparison
            // after both runs.
            int& frame = firstFrame[reduced ? 1 : 0];
            // A target must exist before it can be tested for taps, so the order of the two
            // conditions matters.
            while (!(c.target() && run.Tappable(*c.target())) && frame < 300) {
                run.game.Frames(1);
                ++frame;
            }
            ASSERT_LT(frame, 300) << "never tappable";
            run.game.Click(*c.target());
            run.game.Advance(0.1f);
            // The click must have had its effect in the game, beyond finding its target.
            EXPECT_EQ(c.counted(), 1) << (reduced ? "reduced" : "full motion");
            engine::Random::ClearGlobalSeed();
        }
        EXPECT_EQ(firstFrame[1], firstFrame[0]);
    }
}

}  // namespace
