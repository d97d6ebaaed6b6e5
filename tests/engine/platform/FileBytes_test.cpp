// A file's bytes mapped rather than copied: the same bytes as reading it, kept by their owner
// when moved, and nothing to map for a missing file, a folder or an empty file (read instead).

#include "engine/platform/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/PackagedFiles.h"
#include "support/TempDir.h"

namespace {
using engine::FileBytes;

std::vector<std::uint8_t> Contents(const FileBytes& bytes) {
    return {bytes.data(), bytes.data() + bytes.size()};
}

TEST(FileBytes, AMappedFileHoldsWhatReadingItGivesAndMovesWithItsOwner) {
    testing_support::TempDir dir;
    std::vector<std::uint8_t> written(70000);
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir.File("font.ttf"), written));

    std::optional<FileBytes> mapped = FileBytes::Map(dir.File("font.ttf"));
    ASSERT_TRUE(mapped);
    EXPECT_EQ(Contents(*mapped), written);
    FileBytes moved = std::move(*mapped);
    mapped.reset();  // the moved-from one lets nothing go
    EXPECT_EQ(Contents(moved), written);

    std::optional<FileBytes> opened = engine::PackagedFiles::Open(dir.File("font.ttf"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(Contents(*opened), written);
}

TEST(FileBytes, NothingToMapIsNothingAndAnEmptyFileOpensEmpty) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir.File("empty"), {}));
    EXPECT_FALSE(FileBytes::Map(dir.File("missing")));
    EXPECT_FALSE(FileBytes::Map(dir.path()));
    EXPECT_FALSE(FileBytes::Map(dir.File("empty")));

    EXPECT_FALSE(engine::PackagedFiles::Open(dir.File("missing")));
    std::optional<FileBytes> empty = engine::PackagedFiles::Open(dir.File("empty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
