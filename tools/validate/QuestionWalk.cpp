/*
 * Reads and parses the catalogue for the checks and builds place names step by step: "category 0"
 * as parent with label "test" and index 1 gives "category 0, test 1", while an empty parent adds
 * no comma.
 */
#include "QuestionWalk.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/CatalogueReader.h"

namespace validate {

std::optional<core::Catalogue> ReadCatalogue(const std::string& dataDir) {
    std::ifstream file(dataDir + "/" + core::CATALOGUE_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> ignored;  // catalogue faults are the catalogue check's to report
    return core::ParseCatalogue(text.str(), ignored);
}

std::string Place(const std::string& parent, const char* label, std::size_t index) {
    return (parent.empty() ? std::string() : parent + ", ") + label + " " + std::to_string(index);
}

}  // namespace validate
