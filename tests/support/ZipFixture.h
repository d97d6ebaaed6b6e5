#pragma once
// Writes small zip archives for tests, the way a package holds its files: folder entries,
// compressed and stored files, in the order given.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ZipFixtureEntry {
    const char* name;     // a name ending in "/" is a folder
    std::string content;  // ignored for folders
    bool compress;
};

// A test failure when the archive cannot be written.
void WriteZipArchive(const std::string& path, const std::vector<ZipFixtureEntry>& entries);

// Rewrites the uncompressed size that the archive's central directory records for the entry
// `name` as `claimed`, as a damaged or hostile archive would have it; a test failure when the
// entry is not there.
void ClaimUncompressedSize(const std::string& path, const std::string& name, std::uint32_t claimed);

}  // namespace testing_support
