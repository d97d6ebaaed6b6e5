#pragma once
// The generator's own model of the content, before it is written out: cells (a text or a
// picture), the puzzle a question family draws, and the questions, tests and categories made
// from them.

#include <string>
#include <vector>

#include "Kit.h"

namespace catgen {

// A picture in SVG text. A picture with a shared name is stored once under that name and used by
// every question that shows it; the others are stored by question and reused when identical.
struct Picture {
    std::string svg;
    std::string sharedName;
};

// A question item or an answer: a short text shown as it stands, or a picture.
struct Cell {
    bool isText = false;
    std::string text;
    Picture picture;

    static Cell Text(std::string text) { return {true, std::move(text), {}}; }
    static Cell Image(Picture picture) { return {false, {}, std::move(picture)}; }
    static Cell Image(const Svg& svg) { return Image(Picture{svg.Text(), {}}); }
    // Cells that look the same are the same answer.
    bool operator==(const Cell& other) const {
        return isText == other.isText &&
               (isText ? text == other.text : picture.svg == other.picture.svg);
    }
};

struct Explanation {
    std::string en, fr;
};

// What a memory question shows before it asks, for `seconds` (all at once, or one after another).
// When `followsAnswers`, item i stands where answer i stands (the right answer first, then the
// wrong ones in order), and moves with it when the answers are placed.
struct Memorise {
    std::vector<Cell> items;
    double seconds = 0;
    bool oneByOne = false;
    int perLine = 0;  // 0: one line
    bool followsAnswers = false;
};

// One puzzle as a family draws it: the items, the right answer, the wrong ones and how it works.
struct Puzzle {
    std::vector<Cell> items;
    int itemsPerLine = 0;  // 0: the test's count per line
    Cell answer;
    std::vector<Cell> wrong;
    Explanation explanation;  // empty for the tests that have none
    Memorise memorise;        // empty but for memory questions
    int answersPerLine = 0;   // 0: the layout that gives the answers the largest cells
};

// The cells of one grid of the level screen: their side and how many make a line.
struct ScreenGrid {
    int cellSize = 0;
    int perLine = 0;
};

// A puzzle with its answers in the order they are shown, and the grids that fit them on screen.
struct Question {
    std::vector<Cell> items;
    int itemsPerLine = 0;
    std::vector<Cell> answers;
    int correct = 0;
    Explanation explanation;
    ScreenGrid itemGrid, answerGrid;
    Memorise memorise;
    ScreenGrid memoriseGrid;
    int answersPerLine = 0;
};

// The colours of a test's text items and answers.
struct QuestionColours {
    Rgb questionItem, questionText, answerItem, answerText, mark, markText;
};

// What the selection screens show of a test and how its grids are laid out.
struct TestStyle {
    std::string key;  // text key of the name, named in the game's language files
    Rgb itemColor;    // the band of its levels list, under a white title: 4.5:1 at least
    int cellSize = 0;
    int constraintCount = 0;
    QuestionColours colours;
    Picture icon;
    int itemCellSize = 0;  // the largest side of a lone picture item; 0 keeps cellSize
};

struct Test {
    TestStyle style;
    std::vector<std::vector<Question>> levels;
};

struct Category {
    std::string key;  // text key of the name, named in the game's language files
    Picture header;
    bool explained = false;  // its questions carry explanations
    std::vector<Test> tests;
};

}  // namespace catgen
