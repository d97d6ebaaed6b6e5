/*
 * Looks up label texts through the current LocalizationManager and fills their fields in place.
 */
#include "core/Localized.h"

#include "core/LocalizationManager.h"

namespace core {

std::string Localized(std::string_view key) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->LabelText(key) : std::string(key);
}

void FillIn(std::string& text, std::string_view field, int value) {
    FillIn(text, field, std::to_string(value));
}

void FillIn(std::string& text, std::string_view field, std::string_view value) {
    // Searching resumes behind the inserted value, so a value that contains the field itself is
    // not filled again.
    for (std::size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

}  // namespace core
