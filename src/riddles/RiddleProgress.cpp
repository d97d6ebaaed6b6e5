/*
 * Saves the shared game data, but only once its controller reports ready; the save's result is
 * ignored.
 */
#include "riddles/RiddleProgress.h"

#include "core/DataController.h"
#include "core/Serializer.h"

namespace riddles {

void WriteRiddleProgress() {
    const core::DataController* data = core::DataController::Instance();
    if (data && data->isReady) (void)core::Serializer::Save(data->gameData);
}

}  // namespace riddles
