#pragma once
// The two tests: forty questions each, in order of difficulty. Each question is drawn from a
// generator of its own (seed, test, question, attempt) and redrawn until its draw has exactly one
// fitting answer.

#include <cstdint>
#include <vector>

#include "Item.h"

namespace iqgen {

constexpr std::uint64_t DEFAULT_SEED = 0x1A7E57;
constexpr int TEST_COUNT = 2;
constexpr int QUESTIONS_PER_TEST = 40;

struct Test {
    std::vector<Item> questions;
    Rgb color1, color2;
};

std::vector<Test> BuildTests(std::uint64_t seed);

}  // namespace iqgen
