#include "engine/services/SocialNetwork.h"

#include "engine/services/OfflineSocialNetwork.h"

namespace engine {
namespace {
std::unique_ptr<SocialNetwork>& Slot() {
    static std::unique_ptr<SocialNetwork> network;
    return network;
}
}  // namespace

SocialNetwork& SocialNetwork::Current() {
    auto& network = Slot();
    if (!network) network = std::make_unique<OfflineSocialNetwork>("en");
    return *network;
}

void SocialNetwork::Install(std::unique_ptr<SocialNetwork> network) {
    Slot() = std::move(network);
}

}  // namespace engine
