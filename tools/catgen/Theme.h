#pragma once
// The colours of each category: the header band of its tests and the colours of text items
// and answers.

#include "Puzzle.h"

namespace catgen::theme {

QuestionColours Logic();
QuestionColours Numbers();
QuestionColours Attention();
QuestionColours Arithmetic();
QuestionColours Memory();

}  // namespace catgen::theme
