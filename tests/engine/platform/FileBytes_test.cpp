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

// Copies the bytes out so they can be compared with a vector, and still be looked at after the
// mapping is gone.
std::vector<std::uint8_t> Contents(const FileBytes& bytes) {
    return {bytes.data(), bytes.data() + bytes.size()};
}

TEST(FileBytes, AMappedFileHoldsWhatReadingItGivesAndMovesWithItsOwner) {
    testing_support::TempDir dir;
    // Large enough to span many memory pages. Multiples of 7 cut to a byte go through all 256
    // values before they repeat, so shifted bytes show up.
    std::vector<std::uint8_t> written(70000);
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir.File("font.ttf"), written));

    std::optional<FileBytes> mapped = FileBytes::Map(dir.File("font.ttf"));
    ASSERT_TRUE(mapped);
    EXPECT_EQ(Contents(*mapped), written);
    FileBytes moved = std::move(*mapped);
    mapped.reset();  // the moved-from one lets nothing go
    // Read after the first owner is gone: had it released the mapping too, these bytes would no
    // longer be there.
    EXPECT_EQ(Contents(moved), written);

    // Opening by way of the packaged files gives the same bytes for a plain file on disk.
    std::optional<FileBytes> opened = engine::PackagedFiles::Open(dir.File("font.ttf"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(Contents(*opened), written);
}

TEST(FileBytes, APartOfAFileMapsFromAnyOffsetAndNeverPastItsEnd) {
    testing_support::TempDir dir;
    std::vector<std::uint8_t> written(10000);
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::uint8_t>(i * 13);
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir.File("data.zip"), written));
    struct Case {
        std::uint64_t offset;
        std::size_t size;
        bool maps;
    };
    // The system maps from page boundaries, so offsets such as 1 and 4095 need an earlier start
    // that is then skipped, and 4095 + 2 crosses a 4096-byte boundary. A part is mapped whole or
    // not at all: 9999 + 2 is one byte too many and is refused, not shortened. The largest offset
    // plus 1 wraps round to 0, so a plain sum would seem to fit.
    const Case cases[] = {{0, 10000, true},  {1, 9999, true},  {4095, 2, true},
                          {4096, 100, true}, {9999, 1, true},  {9999, 2, false},
                          {10000, 1, false}, {5000, 0, false}, {~0ull, 1, false}};
    for (const Case& c : cases) {
        const std::optional<FileBytes> part =
            FileBytes::Map(dir.File("data.zip"), c.offset, c.size);
        ASSERT_EQ(part.has_value(), c.maps) << c.offset << "+" << c.size;
        if (!part) continue;
        // The expected bytes are cut from the vector only for parts that map, as a refused offset
        // may lie far outside it.
        const auto from = written.begin() + static_cast<long>(c.offset);
        EXPECT_EQ(Contents(*part),
                  std::vector<std::uint8_t>(from, from + static_cast<long>(c.size)))
            << c.offset << "+" << c.size;
    }
}

TEST(FileBytes, NothingToMapIsNothingAndAnEmptyFileOpensEmpty) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir.File("empty"), {}));
    EXPECT_FALSE(FileBytes::Map(dir.File("missing")));
    EXPECT_FALSE(FileBytes::Map(dir.path()));
    EXPECT_FALSE(FileBytes::Map(dir.File("empty")));

    // Open tells a missing file from an empty one: the first gives nothing, the second an object
    // with no bytes, although Map refuses both.
    EXPECT_FALSE(engine::PackagedFiles::Open(dir.File("missing")));
    std::optional<FileBytes> empty = engine::PackagedFiles::Open(dir.File("empty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
