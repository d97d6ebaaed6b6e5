/*
 * Hands file writes to one worker thread through a queue guarded by a mutex. Callers add or
 * replace jobs under the lock; the worker takes them from the front and does the disk work with
 * the lock released, so callers are not held up by it. One condition variable wakes the worker,
 * the other wakes those waiting for the queue to drain.
 */
#include "engine/platform/BackgroundWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Job {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::string keepPreviousAs;
};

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
            const std::lock_guard lock(mutex);
            // A newer state of the same file replaces the one still waiting.
            const auto waiting = std::find_if(jobs.begin(), jobs.end(),
                                              [&job](const Job& j) { return j.path == job.path; });
            // The newer job takes over the old one's place in the queue, along with its own
            // keepPreviousAs. A job already being written has left the queue, so a newer one for
            // its path is appended and written after it.
            if (waiting != jobs.end()) {
                *waiting = std::move(job);
            } else {
                jobs.push_back(std::move(job));
            }
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough, since the job being written is no longer in it.
        idle.wait(lock, [this] { return jobs.empty() && !writing; });
    }

    bool LastFailed() {
        const std::lock_guard guard(mutex);
        return lastFailed;
    }

private:
    Worker() = default;

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;  // stopping, and all is written
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Set before the lock is released, so no waiter can see an empty queue and take the
            // unfinished write for done.
            writing = true;
            lock.unlock();
            // A failed move is only logged: the new bytes are still written, over the previous
            // file.
            if (!job.keepPreviousAs.empty() && Files::Exists(job.path) &&
                !Files::Move(job.path, job.keepPreviousAs))
                Log::Warning("Cannot keep the previous ", job.path, " as ", job.keepPreviousAs);
            const bool written = Files::WriteAllBytes(job.path, job.bytes);
            lock.lock();
            // Describes the latest job only; a later success clears an earlier failure.
            lastFailed = !written;
            writing = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool writing = false;
    bool stopping = false;
    bool lastFailed = false;
    std::thread thread;
};

}  // namespace

void BackgroundWriter::Write(std::string path, std::vector<std::uint8_t> bytes,
                             std::string keepPreviousAs) {
    Worker::Shared().Queue({std::move(path), std::move(bytes), std::move(keepPreviousAs)});
}

void BackgroundWriter::WaitUntilWritten() {
    Worker::Shared().WaitUntilIdle();
}

bool BackgroundWriter::LastWriteFailed() {
    return Worker::Shared().LastFailed();
}

}  // namespace engine
