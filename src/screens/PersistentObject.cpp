#include "screens/PersistentObject.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "economy/AdNetworkManager.h"
#include "economy/AdsManager.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"

namespace screens {

engine::GameObject& BuildPersistentObject(engine::Scene& scene) {
    engine::GameObject& persistent = scene.CreateObject(std::string(PERSISTENT_OBJECT_NAME));
    // The data controller comes first: it decides whether this object lives, and every manager
    // below reads the save state it loads.
    persistent.AddComponent<core::DataController>();
    auto& ads = persistent.AddComponent<economy::AdsManager>();
    ads.adNetworkManager = &persistent.AddComponent<economy::AdNetworkManager>();
    persistent.AddComponent<core::AudioManager>().sounds =
        core::AudioManager::LoadSoundTable(engine::Paths::Data(core::AudioManager::SOUND_TABLE));
    persistent.AddComponent<core::LocalizationManager>();  // waits for the data controller's save
    return persistent;
}

}  // namespace screens
