#pragma once
// Finds a font installed on the system through fontconfig, for a data folder that ships none.

#include <optional>
#include <string>

namespace engine {

// The file of the system's best match for the family, or nothing when fontconfig finds no file.
// The match may be another family when the one asked for is not installed.
std::optional<std::string> FindSystemFont(const std::string& family, bool bold);

}  // namespace engine
