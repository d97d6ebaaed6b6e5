/*
 * Checks that the arithmetic category shows best scores where the quiz categories show stars and
 * progress, both on its category card and in its list of tests. Each test runs once per language:
 * the parameter gives the language to boot with and the exact texts expected. The score goes into
 * the save after Boot and before the selection opens, so the screen is filled from it.
 */
#include <string>

#include "menus/SelectionManager.h"
#include "support/MenuGame.h"

namespace {

struct Language {
    const char* code;
    const char* best;
    const char* none;
};

class ArithmeticTestsList : public menus_testing::MenuGameTest,
                            public ::testing::WithParamInterface<Language> {
protected:
    // Gives a score to test 1 alone, so that test 0 stands for a test not yet scored. Boot must
    // come first, as the save is changed here.
    void OpenCategory(int category) {
        Save().arithmeticData[1].score = 84;
        OpenSelection();
        game.Advance(0.4f);
        TapCategory(category);
    }
};

TEST_P(ArithmeticTestsList, EachArithmeticTestShowsItsBestScoreWhereAQuizTestShowsItsProgress) {
    Boot(GetParam().code);
    OpenCategory(core::ARITHMETIC_CATEGORY);
    EXPECT_EQ(Text("Canvas/Tests/Items/Test1/BestScore"), GetParam().best);
    EXPECT_EQ(Text("Canvas/Tests/Items/Test0/BestScore"), GetParam().none);
    EXPECT_FALSE(Active("Canvas/Tests/Items/Test1/Progress"));

    // The same pooled items filled for a quiz category show progress again.
    TapBack("Tests");
    TapCategory(0);
    EXPECT_TRUE(Active("Canvas/Tests/Items/Test1/Progress"));
    EXPECT_FALSE(Active("Canvas/Tests/Items/Test1/BestScore"));
}

TEST_P(ArithmeticTestsList, TheArithmeticCardShowsItsBestScoreInPlaceOfStarsAndProgress) {
    Boot(GetParam().code);
    Save().arithmeticData[1].score = 84;
    Save().arithmeticData[2].score = 37;
    OpenSelection();
    game.Advance(1.5f);  // past the cards' progress count
    const std::string card =
        "Canvas/Categories/List/Category" + std::to_string(core::ARITHMETIC_CATEGORY);
    // With 84 and 37 stored the card shows 84: the highest score, not the sum of 121 nor the last
    // one.
    EXPECT_EQ(Text(card + "/BestScore"), GetParam().best);
    for (const char* starred : {"/Star", "/Stars", "/Progress"})
        EXPECT_FALSE(Active(card + starred)) << starred;
    // A starred category keeps its stars and bar.
    EXPECT_TRUE(Active("Canvas/Categories/List/Category0/Progress"));
    EXPECT_TRUE(Active("Canvas/Categories/List/Category0/Stars"));
    EXPECT_FALSE(Active("Canvas/Categories/List/Category0/BestScore"));
}

// The French texts carry a no-break space before the colon; an ordinary space there would fail the
// comparison.
INSTANTIATE_TEST_SUITE_P(Languages, ArithmeticTestsList,
                         ::testing::Values(Language{"en", "Best score: 84", "Best score: 0"},
                                           Language{"fr", "Meilleur score\u00a0: 84",
                                                    "Meilleur score\u00a0: 0"}));

}  // namespace
