#pragma once
// Turns a question family into a test of ten levels of five questions, each drawn from a
// generator of its own and redrawn until it passes the checks every question needs (a right
// answer unlike every wrong one, no repeat of an earlier question of the test); answers are
// shuffled.

#include <cstdint>

#include "Family.h"

namespace catgen {

constexpr int LEVELS_PER_TEST = 10;
constexpr int QUESTIONS_PER_LEVEL = 5;

Test BuildTest(const Family& family, std::uint64_t seed, int categoryIndex, int testIndex,
               bool explained);

}  // namespace catgen
