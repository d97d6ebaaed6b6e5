#pragma once
// Puts the riddle progress and the coin balance on disk at once, so a solve or a purchase
// survives a crash, instead of waiting for the game to be paused or to quit.

namespace riddles {

void WriteRiddleProgress();

}  // namespace riddles
