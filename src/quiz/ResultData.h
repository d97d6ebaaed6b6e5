#pragma once
// The outcome of one quiz level or arithmetic test, made by the level controller when play ends
// and handed by value to the results panel.

namespace quiz {

struct ResultData {
    int StarsCount = 0;                // 0 to 3
    int Speed = 0;                     // 0 to 900; 0 for an arithmetic test
    int Attention = 0;                 // 0 to 900; the score of an arithmetic test
    bool willEarnCoins = false;        // first play of the level with a star
    bool isTestEnd = false;            // the level is the last of its test
    bool isFlexibilityHigher = false;  // mean of speed and attention beats the saved mean
};

}  // namespace quiz
