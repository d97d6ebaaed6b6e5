#include "engine/services/AdNetwork.h"

#include "engine/services/OfflineAdNetwork.h"

namespace engine {
namespace {
std::unique_ptr<AdNetwork>& Slot() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}
}  // namespace

AdNetwork& AdNetwork::Current() {
    auto& network = Slot();
    if (!network) network = std::make_unique<OfflineAdNetwork>(AdsConfig{});
    return *network;
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) {
    Slot() = std::move(network);
}

}  // namespace engine
