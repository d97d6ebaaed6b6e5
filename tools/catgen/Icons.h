#pragma once
// The pictures of the selection screens: one icon per test (shown on its entry and in its
// levels panel) and one emblem per category (the header of its tests panel). Same look as the
// game's icon set: a white pictogram on a coloured disc with a shadow.

#include "Puzzle.h"

namespace catgen::icons {

Picture OddOneOut();
Picture NumberSequences();
Picture LetterSequences();
Picture Analogies();
Picture BalanceScales();
Picture NumberGrids();
Picture SymbolEquations();
Picture Counting();
Picture NumberPyramids();
Picture MatchingShapes();
Picture Rotations();
Picture Shades();
Picture MirrorImages();
Picture PaperFolding();
Picture WhereWereThey();
Picture WhatChanged();
Picture InWhatOrder();

// Arithmetic tests, by operation.
Picture Addition();
Picture Subtraction();
Picture Multiplication();
Picture Division();
Picture MixedOperations();

// Category emblems.
Picture Logic();
Picture Numbers();
Picture Attention();
Picture Arithmetic();
Picture Memory();

}  // namespace catgen::icons
