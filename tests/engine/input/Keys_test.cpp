// The keyboard's part of the input state: letters typed and the two meanings of Backspace.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"

namespace {

// Copies the letters into a string so that a whole frame can be compared at once.
std::string Typed() {
    const std::vector<char>& letters = engine::Input::GetLettersTyped();
    return {letters.begin(), letters.end()};
}

TEST(Keys, LettersOfAFrameArriveInOrderInCapitalsAndOnlyForThatFrame) {
    engine::Input input;
    input.TypeLetter('q');
    input.TypeLetter('7');
    input.TypeLetter('Z');
    // Typed letters wait until BeginFrame makes them visible. The 7 is dropped as no letter and q
    // becomes Q, which leaves "QZ". The next BeginFrame clears them.
    input.BeginFrame();
    EXPECT_EQ(Typed(), "QZ");
    input.BeginFrame();
    EXPECT_EQ(Typed(), "");
}

TEST(Keys, BackspaceGoesBackUnlessAScreenTakesTypedLetters) {
    engine::Input input;
    input.PressBackspace();
    input.BeginFrame();
    EXPECT_TRUE(engine::Input::GetBackKeyDown());
    EXPECT_FALSE(engine::Input::GetEraseKeyDown());

    // From here on Backspace counts as erase instead of back, so one press cannot both delete a
    // letter and leave the screen.
    engine::Input::SetBackspaceErases(true);
    input.PressBackspace();
    input.BeginFrame();
    EXPECT_FALSE(engine::Input::GetBackKeyDown());
    EXPECT_TRUE(engine::Input::GetEraseKeyDown());
    // Escape stays the back key.
    input.PressBack();
    input.BeginFrame();
    EXPECT_TRUE(engine::Input::GetBackKeyDown());
    EXPECT_FALSE(engine::Input::GetEraseKeyDown());
}

}  // namespace
