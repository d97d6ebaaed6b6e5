/*
 * Queues file writes for a background worker and checks their order, their results and when a
 * write is skipped. Jobs come either as ready bytes or as a producer that the worker calls for
 * them. The writer is shared by the whole process, so the tests call WaitUntilWritten before they
 * look at files or at the recorded order, and the fixture resets it at the end.
 */
#include "engine/platform/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace {

using engine::BackgroundWriter;
namespace fs = std::filesystem;

BackgroundWriter::Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class BackgroundWriterTest : public testing::Test {
public:
    BackgroundWriterTest() {
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    // The wait comes first because queued jobs may still use the gate, the mutex and the order
    // list of this fixture. Inline mode is switched off for the next test, and the log sink goes
    // back last, once no job can log.
    ~BackgroundWriterTest() override {
        BackgroundWriter::WaitUntilWritten();
        BackgroundWriter::RunInline(false);
        engine::Log::SetSink(quiet);
    }

protected:
    // A job that notes when it runs, after waiting for `gate` to open.
    BackgroundWriter::Producer Noting(const std::string& name, const std::string& text) {
        // The name and the text are copied into the job, as it runs after this call has returned.
        return [this, name, text]() -> std::optional<BackgroundWriter::Bytes> {
            while (!gate) {
            }
            const std::lock_guard lock(mutex);
            order.push_back(name);
            return BytesOf(text);
        };
    }

    testing_support::TempDir dir;
    engine::Log::Sink quiet;
    std::atomic<bool> gate{false};
    std::mutex mutex;
    std::vector<std::string> order;
};

TEST_F(BackgroundWriterTest, ANewerJobForAWaitingFileTakesItsPlaceBehindTheJobsAskedForBefore) {
    // The first job holds the worker while the others queue up behind it.
    BackgroundWriter::Write(dir.File("busy"), Noting("busy", "0"));
    BackgroundWriter::Write(dir.File("save"), Noting("save 1", "1"));
    BackgroundWriter::Write(dir.File("history"), Noting("history", "h"));
    BackgroundWriter::Write(dir.File("save"), Noting("save 2", "2"));
    // Opened only when the whole queue stands; earlier, "save 1" could run before it is replaced.
    // Without it the wait below would never end.
    gate = true;
    BackgroundWriter::WaitUntilWritten();
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "history", "save 2"}));
    EXPECT_EQ(engine::Files::ReadAllText(dir.File("save")), "2");
}

TEST_F(BackgroundWriterTest, EachFileKeepsTheResultOfItsOwnLastWrite) {
    // A folder with something in it stands where the file should go, so the write cannot succeed.
    fs::create_directories(dir.File("blocked/in-the-way"));
    BackgroundWriter::Write(dir.File("blocked"), BytesOf("lost"));
    BackgroundWriter::Write(dir.File("fine"), BytesOf("kept"));
    // A producer that gives no bytes counts as a failed write and leaves no file behind.
    BackgroundWriter::Write(dir.File("unmade"), BackgroundWriter::Producer([] {
                                return std::optional<BackgroundWriter::Bytes>{};
                            }));
    BackgroundWriter::WaitUntilWritten();
    EXPECT_TRUE(BackgroundWriter::LastWriteFailed(dir.File("blocked")));
    EXPECT_FALSE(BackgroundWriter::LastWriteFailed(dir.File("fine")));
    EXPECT_TRUE(BackgroundWriter::LastWriteFailed(dir.File("unmade")));
    EXPECT_FALSE(fs::exists(dir.File("unmade")));
    EXPECT_FALSE(BackgroundWriter::LastWriteFailed(dir.File("never asked for")));
}

TEST_F(BackgroundWriterTest, BytesTheFileHoldsAreNotWrittenAgainUnlessTheFileChanged) {
    const std::string path = dir.File("save");
    BackgroundWriter::Write(path, BytesOf("state"), path + ".bak");
    BackgroundWriter::WaitUntilWritten();
    const std::optional<engine::FileStamp> written = engine::Files::Stamp(path);
    BackgroundWriter::Write(path, BytesOf("state"), path + ".bak");
    BackgroundWriter::WaitUntilWritten();
    EXPECT_EQ(engine::Files::Stamp(path), written);
    // The first write found no file to move aside, so a backup could only come from the second
    // one.
    EXPECT_FALSE(fs::exists(path + ".bak")) << "nothing was moved aside for an unchanged file";

    // Someone else wrote the file: the same bytes are written again.
    ASSERT_TRUE(engine::Files::WriteAllText(path, "edited"));
    // The stamp no longer matches the one remembered, so the equal bytes are not taken as already
    // there.
    BackgroundWriter::Write(path, BytesOf("state"));
    BackgroundWriter::WaitUntilWritten();
    EXPECT_EQ(engine::Files::ReadAllText(path), "state");

    // Content read at start counts as known.
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("read"), "as read"));
    const std::optional<engine::FileStamp> read = engine::Files::Stamp(dir.File("read"));
    BackgroundWriter::KnowContent(dir.File("read"), BytesOf("as read"));
    BackgroundWriter::Write(dir.File("read"), BytesOf("as read"));
    BackgroundWriter::WaitUntilWritten();
    EXPECT_EQ(engine::Files::Stamp(dir.File("read")), read);
}

TEST_F(BackgroundWriterTest, InlineJobsAreWrittenBeforeWriteReturns) {
    BackgroundWriter::RunInline(true);
    BackgroundWriter::Write(dir.File("now"), BytesOf("written"));
    // Read without WaitUntilWritten, which is the point of inline mode.
    EXPECT_EQ(engine::Files::ReadAllText(dir.File("now")), "written");
}

}  // namespace
