// The memory tests of the packaged catalogue, read apart from the generator: what each question
// shows first must be what it asks about, and no place of the answers may give the right one
// away.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/CatalogueReader.h"

namespace {

namespace fs = std::filesystem;

// Each test loads the packaged catalogue anew. The tests are then picked by their index inside the
// memory category: 0, 1 and 2 are the ones used here.
class MemoryTests : public testing::Test {
protected:
    void SetUp() override {
        catalogue =
            core::LoadCatalogue((fs::path(TAVRIN_SOURCE_DIR) / "data/catalogue.json").string());
        // Test() indexes the category without a check. A fatal failure here makes the framework
        // skip the test body, so a short catalogue is never indexed.
        ASSERT_GT(catalogue.size(), static_cast<std::size_t>(core::MEMORY_CATEGORY));
    }
    const core::TestItemData& Test(int index) const {
        return catalogue[core::MEMORY_CATEGORY].testItemData[static_cast<std::size_t>(index)];
    }
    template <typename Visit>
    void ForEachQuestion(int test, Visit visit) const {
        for (const core::LevelData& level : Test(test).levelDataList)
            for (const core::CompleteQuestionData& question : level.completeQuestionList)
                visit(question);
    }
    // Gives the place of the first answer marked correct, or -1 when none is marked.
    static int Right(const core::CompleteQuestionData& question) {
        for (std::size_t i = 0; i < question.answers.size(); ++i)
            if (question.answers[i].isCorrect) return static_cast<int>(i);
        return -1;
    }

    core::Catalogue catalogue;
};

TEST_F(MemoryTests, TheRightAnswerStandsInEveryPlaceEquallyOften) {
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(Test(t).name);
        // Questions are grouped by answer count, because a fourth place exists only where there
        // are at least four answers.
        std::map<std::size_t, std::vector<int>> places;  // answer count -> questions per place
        ForEachQuestion(t, [&](const core::CompleteQuestionData& question) {
            std::vector<int>& counts = places[question.answers.size()];
            // The first resize fills the places with zeros and later ones change nothing. A place
            // that never holds the right answer so stays in the list as 0 and pulls the minimum
            // down.
            counts.resize(question.answers.size());
            counts[static_cast<std::size_t>(Right(question))] += 1;
        });
        for (const auto& [count, perPlace] : places) {
            const auto [least, most] = std::minmax_element(perPlace.begin(), perPlace.end());
            // Ten questions of four answers pass as 3, 3, 2, 2 and fail as 4, 2, 2, 2, where the
            // spread is 2.
            EXPECT_LE(*most - *least, 1) << count << " answers";
        }
    }
}

TEST_F(MemoryTests, WhereWereTheyShowsTheRightGridFirst) {
    ForEachQuestion(0, [&](const core::CompleteQuestionData& question) {
        ASSERT_EQ(question.memorise.items.size(), 1u);
        EXPECT_EQ(question.memorise.items[0].questionSprite,
                  question.answers[static_cast<std::size_t>(Right(question))].answerSprite);
    });
}

TEST_F(MemoryTests, WhatChangedKeepsItsPicturesInPlaceButTheOneThatChanged) {
    ForEachQuestion(1, [&](const core::CompleteQuestionData& question) {
        ASSERT_EQ(question.memorise.items.size(), question.answers.size());
        // With the same number per line, index i falls on the same row and column in both grids,
        // which the comparison by index below relies on.
        EXPECT_EQ(core::MemoriseGrid(&Test(1), question).perLine,
                  core::AnswerGrid(&Test(1), question).perLine);
        for (std::size_t i = 0; i < question.answers.size(); ++i)
            EXPECT_EQ(question.memorise.items[i].questionSprite != question.answers[i].answerSprite,
                      question.answers[i].isCorrect);
    });
}

TEST_F(MemoryTests, InWhatOrderAsksAboutSymbolsItShowedOneAfterAnother) {
    ForEachQuestion(2, [&](const core::CompleteQuestionData& question) {
        EXPECT_TRUE(question.memorise.oneByOne);
        std::vector<std::string> shown;
        for (const core::QuestionItemData& item : question.memorise.items)
            shown.push_back(item.questionSprite);
        // An answer that was never shown could be ruled out without remembering the order.
        for (const core::AnswerButtonData& answer : question.answers)
            EXPECT_NE(std::find(shown.begin(), shown.end(), answer.answerSprite), shown.end());
        // Asked by place: the gap stands at the right answer's place in the order.
        const auto& items = question.questionItems;
        const auto gap =
            std::find_if(items.begin(), items.end(),
                         [](const core::QuestionItemData& i) { return i.questionText == "?"; });
        ASSERT_NE(gap, items.end());
        const std::string& right =
            question.answers[static_cast<std::size_t>(Right(question))].answerSprite;
        // A row as long as the shown sequence asks by place: a gap at index 2 stands for shown[2].
        if (items.size() == shown.size()) {
            EXPECT_EQ(shown[static_cast<std::size_t>(gap - items.begin())], right);
        } else {
            // Asked what came after a shown symbol.
            const auto before = std::find(shown.begin(), shown.end(), items[0].questionSprite);
            ASSERT_NE(before, shown.end());
            // The last symbol shown has nothing after it, so it cannot be asked about; this also
            // guards the read of before + 1.
            ASSERT_NE(before + 1, shown.end());
            EXPECT_EQ(*(before + 1), right);
        }
    });
}

}  // namespace
