/*
 * Assembles the five categories in display order from the seed. Families makes the puzzle families
 * of a category, Quiz has BuildTest turn each into a test, and the arithmetic category is filled
 * by hand with tests that carry no puzzles. The order of the calls and of the template arguments
 * matters, since positions are both shown and passed on to BuildTest.
 */
#include "Catalogue.h"

#include <memory>

#include "Analogies.h"
#include "BalanceScales.h"
#include "Counting.h"
#include "Icons.h"
#include "InWhatOrder.h"
#include "LetterSequences.h"
#include "MatchingShapes.h"
#include "MirrorImages.h"
#include "NumberGrids.h"
#include "NumberPyramids.h"
#include "NumberSequences.h"
#include "OddOneOut.h"
#include "PaperFolding.h"
#include "Rotations.h"
#include "Shades.h"
#include "SymbolEquations.h"
#include "TestBuilder.h"
#include "Theme.h"
#include "WhatChanged.h"
#include "WhereWereThey.h"

namespace catgen {
namespace {

// Takes a category that has its key, icon and explained flag but no tests yet, and returns it
// filled. The index is the category's place in the catalogue, t the test's place in the category.
Category Quiz(std::uint64_t seed, int index, Category category,
              const std::vector<std::unique_ptr<Family>>& families) {
    for (std::size_t t = 0; t < families.size(); ++t)
        category.tests.push_back(
            BuildTest(*families[t], seed, index, static_cast<int>(t), category.explained));
    return category;
}

// An arithmetic test: listed like the others, played with generated questions. The level screen
// lays its question items five to a line, so five cells and their spacing must fit the canvas.
Test ArithmeticTest(const char* key, std::uint32_t colour, Picture icon) {
    // The empty second part is the test's puzzles, left out on purpose.
    return {{key, Rgb::Hex(colour), 120, 3, theme::Arithmetic(), std::move(icon)}, {}};
}

template <typename... F>
std::vector<std::unique_ptr<Family>> Families() {
    // The fold below runs from left to right, so the list keeps the order of the template
    // arguments.
    std::vector<std::unique_ptr<Family>> list;
    (list.push_back(std::make_unique<F>()), ...);
    return list;
}

}  // namespace

std::vector<Category> BuildCatalogue(std::uint64_t seed) {
    std::vector<Category> catalogue;
    catalogue.push_back(
        Quiz(seed, 0, {"cat_logic", icons::Logic(), true},
             Families<OddOneOut, NumberSequences, LetterSequences, Analogies, BalanceScales>()));
    catalogue.push_back(Quiz(seed, 1, {"cat_numbers", icons::Numbers(), true},
                             Families<NumberGrids, SymbolEquations, Counting, NumberPyramids>()));
    catalogue.push_back(
        Quiz(seed, 2, {"cat_attention", icons::Attention(), false},
             Families<MatchingShapes, Rotations, Shades, MirrorImages, PaperFolding>()));
    // Takes place 3 without going through Quiz, which is why the memory category after it passes
    // 4.
    Category arithmetic{"cat_arithmetic", icons::Arithmetic(), false};
    arithmetic.tests = {
        ArithmeticTest("test_addition", 0xBF360C, icons::Addition()),
        ArithmeticTest("test_subtraction", 0xD32F2F, icons::Subtraction()),
        ArithmeticTest("test_multiplication", 0x827717, icons::Multiplication()),
        ArithmeticTest("test_division", 0x8D6E63, icons::Division()),
        ArithmeticTest("test_mixed_operations", 0x00838F, icons::MixedOperations()),
    };
    catalogue.push_back(std::move(arithmetic));
    catalogue.push_back(Quiz(seed, 4, {"cat_memory", icons::Memory(), true},
                             Families<WhereWereThey, WhatChanged, InWhatOrder>()));
    return catalogue;
}

}  // namespace catgen
