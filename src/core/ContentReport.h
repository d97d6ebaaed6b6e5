#pragma once
// What the content checks share: the problems of one file, each line prefixed with the file's
// name and the record's place, the naming of records, the catalogue the other files are checked
// against, and the check that a picture is a sprite inside the data folder that exists.

#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueData.h"

namespace core {

// Collects problems of one file: "<file>: <where>: <message>".
class ContentProblems {
public:
    ContentProblems(std::string file, std::vector<std::string>& out)
        : fileName(std::move(file)), lines(out) {}
    void Add(const std::string& where, const std::string& message) const;

private:
    std::string fileName;
    std::vector<std::string>& lines;
};

// "category 1, test 2" from "category 1", "test" and 2.
std::string RecordPlace(const std::string& parent, const char* label, std::size_t index);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadContentFile(const std::string& path);

// The catalogue of `dataDir`, or nothing when it cannot be used; its faults are
// ValidateCatalogue's to report.
std::optional<Catalogue> CatalogueToCheckAgainst(const std::string& dataDir);

// A picture field must name a file under "sprites/" of `dataDir`, without "..".
void CheckSpritePath(const std::string& dataDir, const std::string& sprite, const char* key,
                     const std::string& where, const ContentProblems& problems);

}  // namespace core
