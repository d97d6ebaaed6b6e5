/*
 * Exercises whole-file reading, writing, moving and deleting against a real temporary folder. Each
 * test makes its own folder, writes through the tested class and then reads back or lists what is
 * on disk. A read yields an optional, so an empty file and an absent one can be told apart. One
 * test lowers the process's file size limit to make a write fail midway, and the limit has to be
 * lifted again before anything else writes.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Names come back in whatever order the file system gives, so the tests compare them with lists of
// one name, where order cannot matter.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

// Caps the size of files this process may write, so a write fails part-way like a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit raises SIGXFSZ, whose default action ends the process; with it
        // ignored, the write call returns an error instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers the soft limit alone; the hard limit stays as saved, so an unprivileged process
        // can raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so that the signal is still ignored for as long as the low
        // limit holds.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST(Files, WrittenBytesReadBackExactlyAndOverwriteReplaces) {
    testing_support::TempDir dir;
    const std::string path = dir.File("Data.dat");
    const Bytes first = {0x00, 0xff, 0x10, 0x00, 0x7f};
    const Bytes second = {0x42};

    ASSERT_TRUE(engine::Files::WriteAllBytes(path, first));
    EXPECT_EQ(engine::Files::ReadAllBytes(path), first);
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, second));
    EXPECT_EQ(engine::Files::ReadAllBytes(path), second);
    EXPECT_EQ(FileNames(dir.path()),
              std::vector<std::string>{"Data.dat"});  // no temporary left over
}

TEST(Files, EmptyFileReadsAsEmptyAndMissingFileOrFolderAsNothing) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("empty"), ""));
    EXPECT_EQ(engine::Files::ReadAllBytes(dir.File("empty")), Bytes{});
    EXPECT_EQ(engine::Files::ReadAllBytes(dir.File("missing")), std::nullopt);
    EXPECT_TRUE(engine::Files::Exists(dir.File("empty")));
    EXPECT_FALSE(engine::Files::Exists(dir.File("missing")));
    EXPECT_FALSE(engine::Files::Exists(dir.path()));  // a folder is not a file
    EXPECT_EQ(engine::Files::ReadAllBytes(dir.path()), std::nullopt);
}

TEST(Files, WriteThatFailsPartWayLeavesTheOldFileWhole) {
    testing_support::TempDir dir;
    const std::string path = dir.File("Data.dat");
    ASSERT_TRUE(engine::Files::WriteAllText(path, "the old save"));

    bool written = true;
    {
        FileSizeLimit limit(4096);
        // 64 * 1024 is 65536 bytes, sixteen times the 4096 allowed, so the write cannot finish.
        // The limit ends with this block, before the checks.
        written = engine::Files::WriteAllBytes(path, Bytes(std::size_t{64} * 1024, 0xab));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(engine::Files::ReadAllText(path), "the old save");
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Data.dat"});
}

// The player's folders come with their first file; a folder that cannot be made fails the write.
TEST(Files, WriteMakesAMissingFolderAndFailsWhereNoneCanBeMade) {
    testing_support::TempDir dir;
    EXPECT_TRUE(engine::Files::WriteAllText(dir.File("new/folder/file"), "x"));
    EXPECT_EQ(engine::Files::ReadAllText(dir.File("new/folder/file")), "x");
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("plain"), "a file, not a folder"));
    EXPECT_FALSE(engine::Files::WriteAllText(dir.File("plain/file"), "x"));
}

TEST(Files, DeleteRemovesTheFileAndAcceptsAMissingOne) {
    testing_support::TempDir dir;
    const std::string path = dir.File("Data.dat");
    ASSERT_TRUE(engine::Files::WriteAllText(path, "x"));
    EXPECT_TRUE(engine::Files::Delete(path));
    EXPECT_FALSE(engine::Files::Exists(path));
    EXPECT_TRUE(engine::Files::Delete(path));
}

TEST(Files, MoveReplacesTheTarget) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("a"), "new"));
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("b"), "old"));
    EXPECT_TRUE(engine::Files::Move(dir.File("a"), dir.File("b")));
    EXPECT_EQ(engine::Files::ReadAllText(dir.File("b")), "new");
    EXPECT_FALSE(engine::Files::Exists(dir.File("a")));
    // The source went with the first move, so there is nothing left to rename and the call reports
    // failure.
    EXPECT_FALSE(engine::Files::Move(dir.File("a"), dir.File("c")));
}

}  // namespace
