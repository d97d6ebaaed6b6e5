/*
 * Builds small zip archives with libzip and can then alter one of them in place. WriteZipArchive
 * adds the entries one after another and has the file written when the archive is closed.
 * ClaimUncompressedSize works on the finished file as plain bytes, so it must come after the
 * writing.
 */
#include "ZipFixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>

#include "engine/platform/Files.h"

namespace testing_support {

void WriteZipArchive(const std::string& path, const std::vector<ZipFixtureEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const ZipFixtureEntry& e : entries) {
        if (std::string_view(e.name).ends_with('/')) {
            ASSERT_GE(zip_dir_add(archive, e.name, ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The source points at the entry's own bytes, which libzip reads in zip_close, so
        // `entries` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

void ClaimUncompressedSize(const std::string& path, const std::string& name,
                           std::uint32_t claimed) {
    std::vector<std::uint8_t> bytes = *engine::Files::ReadAllBytes(path);
    // A central directory record: its signature, the uncompressed size at byte 24
    // (little-endian), the name's length at byte 28 and the name at byte 46.
    const std::string signature("PK\x01\x02", 4);
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), signature.begin(), signature.end())) != bytes.end();
         ++at) {
        const auto header = static_cast<std::size_t>(at - bytes.begin());
        // Later matches lie even nearer the end of the file, so the search can stop here.
        if (header + 46 + name.size() > bytes.size()) break;
        const std::size_t nameLength = bytes[header + 28] | bytes[header + 29] << 8;
        if (nameLength != name.size() || !std::equal(name.begin(), name.end(), at + 46)) continue;
        // Lowest byte first: a claim of 0x01020304 is stored as 04 03 02 01.
        for (std::size_t i = 0; i < 4; ++i)
            bytes[header + 24 + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
        ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes));
        return;
    }
    FAIL() << name << " is not in " << path;
}

}  // namespace testing_support
