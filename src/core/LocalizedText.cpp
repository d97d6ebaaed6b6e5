/*
 * Writes a key's text into the Text on the same object, once at Start and again on a new key or a
 * language switch.
 */
#include "core/LocalizedText.h"

#include "core/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void LocalizedText::Start() {
    text = gameObject().GetComponent<engine::Text>();
    Refresh();
}

void LocalizedText::SetKey(std::string newKey) {
    if (newKey == key) return;
    key = std::move(newKey);
    // Before Start the label is not taken yet, so the key is only stored and Start shows it.
    if (started()) Refresh();
}

void LocalizedText::Refresh() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (text == nullptr || localization == nullptr) return;
    text->Set(localization->LabelText(key));
}

void DynamicLocalizedText::Start() {
    LocalizedText::Start();
    if (LocalizationManager* localization = LocalizationManager::Instance())
        subscription =
            localization->OnLanguageChanged.SubscribeOwned([this] { OnLanguageChange(); });
}

}  // namespace core
