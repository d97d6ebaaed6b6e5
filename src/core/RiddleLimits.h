#pragma once
// The sizes the riddle screens are built for and the content is checked against: the riddle
// screen shows up to RIDDLE_ANSWER_SLOTS answer slots over a board of RIDDLE_BOARD_LETTERS letter
// buttons, and the selection dial numbers RIDDLE_COUNT riddles.

namespace core {

constexpr int RIDDLE_COUNT = 170;
constexpr int RIDDLE_ANSWER_SLOTS = 10;
constexpr int RIDDLE_BOARD_LETTERS = 14;

}  // namespace core
