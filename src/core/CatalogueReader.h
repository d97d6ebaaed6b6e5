#pragma once
// Reads the quiz catalogue from "catalogue.json": an object whose "tests" key holds the categories,
// every record written with its field names as keys, pictures as sprite paths and colours as
// "#RRGGBBAA". Shape rules (five questions a level, one correct answer...) are the content
// validator's business; this only maps the text onto the records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CatalogueData.h"

namespace core {

constexpr const char* CATALOGUE_FILE = "catalogue.json";

// Nothing when the text is not a JSON object. A field of the wrong type keeps its default and
// adds a message naming the record ("category 1, test 0, level 2: ...") to `issues`.
std::optional<Catalogue> ParseCatalogue(std::string_view text, std::vector<std::string>& issues);

// Reads and parses the file, logging every issue with the file's name; an empty catalogue when the
// file is missing or is not JSON (reported to DamagedData when it is there but unusable).
Catalogue LoadCatalogue(const std::string& path);

}  // namespace core
