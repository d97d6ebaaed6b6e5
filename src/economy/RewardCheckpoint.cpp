/*
 * Hands the live game data to the serializer, so add the coins before calling.
 */
#include "economy/RewardCheckpoint.h"

#include "core/DataController.h"
#include "core/Serializer.h"

namespace economy {

void SaveAfterReward() {
    const core::DataController* data = core::DataController::Instance();
    if (data && data->isReady) core::Serializer::Save(data->gameData);
}

}  // namespace economy
