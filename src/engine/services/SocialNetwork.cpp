/*
 * Gives the game one shared social client through a ServiceSlot, whose default maker builds the
 * offline client in English; Install hands ownership of another client to the slot.
 */
#include "engine/services/SocialNetwork.h"

#include "engine/platform/ServiceSlot.h"
#include "engine/services/OfflineSocialNetwork.h"

namespace engine {
namespace {
std::unique_ptr<SocialNetwork> MakeDefault() {
    return std::make_unique<OfflineSocialNetwork>("en");
}
using Slot = ServiceSlot<std::unique_ptr<SocialNetwork>, MakeDefault>;
}  // namespace

SocialNetwork& SocialNetwork::Current() {
    return *Slot::Current();
}

void SocialNetwork::Install(std::unique_ptr<SocialNetwork> network) {
    Slot::Install(std::move(network));
}

}  // namespace engine
