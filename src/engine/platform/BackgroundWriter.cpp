#include "engine/platform/BackgroundWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Job {
    std::string path;
    BackgroundWriter::Producer produce;
    std::string keepPreviousAs;
};

// What is known of one file: the last finished job's outcome, and a fingerprint of the bytes it
// held when they were last known, with the file's stamp then: a file changed since by anyone
// else is written again.
struct FileState {
    bool failed = false;
    std::optional<FileStamp> stamp;  // nothing: the content is not known
    std::size_t size = 0;
    std::size_t hash = 0;
};

// A woken worker would otherwise take the processor of the frame that queued its job: on a busy
// machine the frame then waits to be scheduled again (up to a millisecond). Batch threads never
// preempt on waking and still get their fair share.
void YieldToWakers() {
#if defined(__linux__)
    const sched_param unused{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &unused);
#endif
}

std::size_t HashOf(const BackgroundWriter::Bytes& bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The worker and its queue. The static that holds it is destroyed at exit, which writes what
// is left and joins the thread.
class Worker {
public:
    static Worker& Shared() {
        static Worker worker;
        return worker;
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep.
            stopping = true;
        }
        wake.notify_all();
        // Without a single job queued there is no thread to join.
        if (thread.joinable()) thread.join();
    }

    void Queue(Job job) {
        {
            std::unique_lock lock(mutex);
            if (runInline) {
                // Jobs asked for before the switch go first.
                idle.wait(lock, [this] { return jobs.empty() && !writing; });
                lock.unlock();
                Execute(job);
                return;
            }
            // A newer state of the same file replaces the one still waiting, behind every job
            // asked for before it.
            std::erase_if(jobs, [&job](const Job& j) { return j.path == job.path; });
            jobs.push_back(std::move(job));
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough, since the job being written is no longer in it.
        idle.wait(lock, [this] { return jobs.empty() && !writing; });
    }

    bool LastFailed(const std::string& path) {
        const std::lock_guard guard(mutex);
        const auto file = files.find(path);
        return file != files.end() && file->second.failed;
    }

    void KnowContent(const std::string& path, const BackgroundWriter::Bytes& bytes) {
        const std::lock_guard guard(mutex);
        FileState& file = files[path];
        file.stamp = Files::Stamp(path);
        file.size = bytes.size();
        file.hash = HashOf(bytes);
    }

    void SetInline(bool inlineJobs) {
        const std::lock_guard guard(mutex);
        runInline = inlineJobs;
    }

private:
    Worker() = default;

    void Run() {
        YieldToWakers();
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;  // stopping, and all is written
            Job job = std::move(jobs.front());
            jobs.pop_front();
            writing = true;
            lock.unlock();
            Execute(job);
            lock.lock();
            writing = false;
            idle.notify_all();
        }
    }

    void Execute(const Job& job) {
        const std::optional<BackgroundWriter::Bytes> bytes = job.produce();
        const std::size_t hash = bytes ? HashOf(*bytes) : 0;
        if (bytes && Holds(job.path, *bytes, hash)) {
            Finish(job.path, true, &*bytes, hash);
            return;
        }
        bool written = false;
        if (bytes) {
            if (!job.keepPreviousAs.empty() && Files::Exists(job.path) &&
                !Files::Move(job.path, job.keepPreviousAs))
                Log::Warning("Cannot keep the previous ", job.path, " as ", job.keepPreviousAs);
            written = Files::WriteAllBytes(job.path, *bytes);
        }
        Finish(job.path, written, written ? &*bytes : nullptr, hash);
    }

    bool Holds(const std::string& path, const BackgroundWriter::Bytes& bytes, std::size_t hash) {
        const std::optional<FileStamp> now = Files::Stamp(path);
        const std::lock_guard guard(mutex);
        const auto file = files.find(path);
        return now && file != files.end() && file->second.stamp == now &&
               file->second.size == bytes.size() && file->second.hash == hash;
    }

    // `held`: the bytes now in the file; nullptr when a failed write leaves them unknown.
    void Finish(const std::string& path, bool ok, const BackgroundWriter::Bytes* held,
                std::size_t hash) {
        std::optional<FileStamp> stamp = held ? Files::Stamp(path) : std::nullopt;
        const std::lock_guard guard(mutex);
        FileState& file = files[path];
        file.failed = !ok;
        file.stamp = stamp;
        file.size = held ? held->size() : 0;
        file.hash = hash;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::map<std::string, FileState> files;
    bool writing = false;
    bool stopping = false;
    bool runInline = false;
    std::thread thread;
};

}  // namespace

void BackgroundWriter::Write(std::string path, Bytes bytes, std::string keepPreviousAs) {
    Write(std::move(path), Producer([held = std::move(bytes)]() mutable -> std::optional<Bytes> {
              return std::move(held);
          }),
          std::move(keepPreviousAs));
}

void BackgroundWriter::Write(std::string path, Producer produce, std::string keepPreviousAs) {
    Worker::Shared().Queue({std::move(path), std::move(produce), std::move(keepPreviousAs)});
}

void BackgroundWriter::WaitUntilWritten() {
    Worker::Shared().WaitUntilIdle();
}

bool BackgroundWriter::LastWriteFailed(const std::string& path) {
    return Worker::Shared().LastFailed(path);
}

void BackgroundWriter::KnowContent(const std::string& path, const Bytes& bytes) {
    Worker::Shared().KnowContent(path, bytes);
}

void BackgroundWriter::RunInline(bool inlineJobs) {
    Worker::Shared().SetInline(inlineJobs);
}

}  // namespace engine
