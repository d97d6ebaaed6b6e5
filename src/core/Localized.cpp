#include "core/Localized.h"

#include "core/LocalizationManager.h"

namespace core {

std::string Localized(std::string_view key) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->LabelText(key) : std::string(key);
}

}  // namespace core
