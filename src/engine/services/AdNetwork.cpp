/*
 * Both static functions go through one ServiceSlot, whose default maker builds an OfflineAdNetwork
 * from a default AdsConfig; Install hands ownership of the new network to that slot.
 */
#include "engine/services/AdNetwork.h"

#include "engine/platform/ServiceSlot.h"
#include "engine/services/OfflineAdNetwork.h"

namespace engine {
namespace {
std::unique_ptr<AdNetwork> MakeDefault() {
    return std::make_unique<OfflineAdNetwork>(AdsConfig{});
}
using Slot = ServiceSlot<std::unique_ptr<AdNetwork>, MakeDefault>;
}  // namespace

AdNetwork& AdNetwork::Current() {
    return *Slot::Current();
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) {
    Slot::Install(std::move(network));
}

}  // namespace engine
