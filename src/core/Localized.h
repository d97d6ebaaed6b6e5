#pragma once
// The text of a label key in the language shown, for code that sets labels itself (toasts,
// headlines, messages), and the filling of its "{name}" fields. Before the language files are
// loaded the key stands in for its text.

#include <string>
#include <string_view>

namespace core {

std::string Localized(std::string_view key);
// Writes `value` in place of every `field` ("{goal}") of the text.
void FillIn(std::string& text, std::string_view field, int value);
void FillIn(std::string& text, std::string_view field, std::string_view value);

}  // namespace core
