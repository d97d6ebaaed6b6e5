/*
 * Writes test entries into a zip with libzip, which only collects them until the archive is
 * closed.
 */
#include "ZipFixture.h"

#include <gtest/gtest.h>
#include <zip.h>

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
        // The final 0 means libzip neither copies nor frees the buffer, so `entries` must stay
        // alive until zip_close has read it.
        zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // Compression and writing happen here, so this result also covers the sources added above.
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace testing_support
