#pragma once
// Writes the save state to disk right after a reward has added coins, so a prize or a share
// reward survives the game being killed before it is next paused.

namespace economy {

// Nothing before the data controller is ready; a failed write is logged by the serializer and
// the save is written again at the next pause or quit.
void SaveAfterReward();

}  // namespace economy
