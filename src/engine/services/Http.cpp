#include "engine/services/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr float MAX_CONNECT_SECONDS = 10.0f;
std::string userAgent;  // written once at start, before the worker reads it
bool offline = false;   // main thread only

struct Request {
    std::uint64_t id = 0;
    std::string url;
    long timeoutMs = 0;
};

struct Finished {
    std::uint64_t id = 0;
    HttpResponse response;
};

// libcurl, loaded by the worker thread when the first request comes rather than with the game:
// start-up neither waits for it nor holds its libraries (the TLS stack among them) until a
// request needs them. It stays loaded until exit, when the TLS library's own handlers run.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;

    // Empty when every function was found, else why not.
    std::string Load() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return dlerror();
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        const bool all =
            find(globalInit, "curl_global_init") && find(globalCleanup, "curl_global_cleanup") &&
            find(multiInit, "curl_multi_init") && find(multiCleanup, "curl_multi_cleanup") &&
            find(multiWakeup, "curl_multi_wakeup") && find(multiPerform, "curl_multi_perform") &&
            find(multiPoll, "curl_multi_poll") && find(multiAddHandle, "curl_multi_add_handle") &&
            find(multiRemoveHandle, "curl_multi_remove_handle") &&
            find(multiInfoRead, "curl_multi_info_read") && find(easyInit, "curl_easy_init") &&
            find(easyCleanup, "curl_easy_cleanup") && find(easySetopt, "curl_easy_setopt") &&
            find(easyGetinfo, "curl_easy_getinfo") && find(easyStrerror, "curl_easy_strerror");
        return all ? std::string{} : std::string("libcurl.so.4 lacks a function the game uses");
    }
};

// One transfer on the worker: the answer being received and curl's error text.
struct Transfer {
    std::uint64_t id = 0;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > Http::MAX_BODY_BYTES) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

class Worker;
// The worker whose thread may still run, for the exit handler below.
std::atomic<Worker*> liveWorker{nullptr};
extern "C" void StopWorkerAtExit();

// The worker thread and its curl multi handle. Created on the first request. The thread loads
// curl (the slow part: mapping its libraries); the main thread then starts it at its next Poll
// (or Drain), because starting it makes the TLS library register exit handlers, and the worker
// registers its own stop just after them, on the same thread as exit, so that it runs first (exit
// handlers run in reverse order) and exit never meets a half-started TLS library. Stopping drops
// unfinished transfers and joins the thread. Only `queue`, `finished`, `unfinished`, `stage`,
// `unavailable`, `stopping` and `multi` are shared, under `mutex`.
class Worker {
public:
    Worker() {
        liveWorker = this;
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        Stop();
        liveWorker = nullptr;
    }

    // Main thread only; does nothing the second time.
    void Stop() {
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            WakeLocked();
        }
        thread.join();
        if (multi) {
            curl.multiCleanup(multi);
            curl.globalCleanup();
        }
    }

    // Main thread: starts curl once the thread has loaded it.
    void FinishStarting() {
        {
            std::lock_guard lock(mutex);
            if (stage != Stage::Loaded) return;
        }
        curl.globalInit(CURL_GLOBAL_DEFAULT);
        CURLM* made = curl.multiInit();
        if (made) std::atexit(StopWorkerAtExit);
        {
            std::lock_guard lock(mutex);
            multi = made;
            stage = made ? Stage::Ready : Stage::Unavailable;
            if (!made) unavailable = "cannot start web requests";
        }
        wake.notify_all();
    }

    void Submit(Request request) {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(request));
        ++unfinished;
        WakeLocked();
    }

    // Moves the finished requests to the end of `out`.
    void TakeFinished(std::vector<Finished>& out) {
        std::lock_guard lock(mutex);
        out.insert(out.end(), std::make_move_iterator(finished.begin()),
                   std::make_move_iterator(finished.end()));
        finished.clear();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        while (true) {
            idle.wait(lock, [this] { return unfinished == 0 || stage == Stage::Loaded; });
            if (unfinished == 0) return;
            lock.unlock();
            FinishStarting();
            lock.lock();
        }
    }

private:
    enum class Stage { Loading, Loaded, Ready, Unavailable };

    // Until curl runs (or when it cannot) the thread waits on `wake` instead of in curl.
    void WakeLocked() {
        if (multi) curl.multiWakeup(multi);
        wake.notify_all();
    }

    void Run() {
        const std::string error = curl.Load();
        {
            std::lock_guard lock(mutex);
            stage = error.empty() ? Stage::Loaded : Stage::Unavailable;
            if (!error.empty()) unavailable = "cannot make web requests (" + error + ")";
        }
        idle.notify_all();  // a Drain on the main thread finishes the start
        std::vector<Request> starting;
        std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            std::string refusal;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] {
                    return stopping || stage == Stage::Ready ||
                           (stage == Stage::Unavailable && !queue.empty());
                });
                if (stopping) break;
                refusal = unavailable;
                starting.assign(std::make_move_iterator(queue.begin()),
                                std::make_move_iterator(queue.end()));
                queue.clear();
            }
            if (!refusal.empty()) {
                for (const Request& request : starting)
                    Finish(request.id, HttpResponse{false, 0, refusal, {}});
                continue;
            }
            for (Request& request : starting) Start(request, active);
            int running = 0;
            curl.multiPerform(multi, &running);
            CollectDone(active);
            curl.multiPoll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            curl.multiRemoveHandle(multi, easy);
            curl.easyCleanup(easy);
        }
    }

    void Start(const Request& request,
               std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        CURL* easy = curl.easyInit();
        if (!easy) {
            Finish(request.id, HttpResponse{false, 0, "cannot start a web request", {}});
            return;
        }
        curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
        curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                        std::min(request.timeoutMs, static_cast<long>(MAX_CONNECT_SECONDS * 1000)));
        curl.easySetopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl.multiAddHandle(multi, easy);
        active.emplace(easy, std::move(transfer));
    }

    void CollectDone(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active) {
        int left = 0;
        while (CURLMsg* message = curl.multiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto it = active.find(easy);
            Transfer& transfer = *it->second;
            HttpResponse response;
            curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (code != CURLE_OK) {
                response.error = transfer.tooLarge       ? "the answer is too large"
                                 : transfer.errorText[0] ? transfer.errorText
                                                         : curl.easyStrerror(code);
            } else if (response.status < 200 || response.status >= 300) {
                response.error = "HTTP " + std::to_string(response.status);
            } else {
                response.ok = true;
            }
            response.body = std::move(transfer.body);
            const std::uint64_t id = transfer.id;
            curl.multiRemoveHandle(multi, easy);
            curl.easyCleanup(easy);
            active.erase(it);
            Finish(id, std::move(response));
        }
    }

    void Finish(std::uint64_t id, HttpResponse response) {
        {
            std::lock_guard lock(mutex);
            finished.push_back({id, std::move(response)});
            --unfinished;
        }
        idle.notify_all();
    }

    Curl curl;  // loaded by the thread before `stage` becomes Loaded, read-only after
    Stage stage = Stage::Loading;
    std::string unavailable;  // why no request can be made, when curl cannot
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    std::condition_variable wake;
    std::deque<Request> queue;
    std::vector<Finished> finished;
    int unfinished = 0;
    bool stopping = false;
    std::thread thread;  // last, so it starts after everything it uses exists
};

extern "C" void StopWorkerAtExit() {
    if (Worker* worker = liveWorker.load()) worker->Stop();
}

bool workerMade = false;  // main thread only

Worker& TheWorker() {
    static Worker worker;
    workerMade = true;
    return worker;
}

// Main-thread state: the callbacks waiting for their answer, and the requests refused before
// they reached the network (answered without the worker, which an offline run never starts).
struct Client {
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, Http::Callback> callbacks;
    std::vector<Finished> refused;
    std::vector<Finished> delivering;  // kept, so that its capacity is reused
    bool polling = false;
};

Client& TheClient() {
    static Client client;
    return client;
}

}  // namespace

void Http::SetOffline(bool noNetwork) {
    offline = noNetwork;
}

void Http::Get(const std::string& url, float timeoutSeconds, Callback callback) {
    Client& client = TheClient();
    const std::uint64_t id = client.nextId++;
    client.callbacks.emplace(id, std::move(callback));
    // Delivered like any other failure, at the next Poll, so callers have one path.
    if (offline) {
        client.refused.push_back({id, HttpResponse{false, 0, "the game runs offline", {}}});
        return;
    }
    if (!IsWebAddress(url)) {
        client.refused.push_back(
            {id, HttpResponse{false, 0, "only http and https addresses can be fetched", {}}});
        return;
    }
    const float seconds = timeoutSeconds > 0.0f ? timeoutSeconds : DEFAULT_TIMEOUT_SECONDS;
    TheWorker().Submit({id, url, std::max(1L, static_cast<long>(seconds * 1000.0f))});
}

void Http::Poll() {
    Client& client = TheClient();
    // Nothing to deliver without a request waiting; a callback that polls again must not
    // disturb the list being delivered.
    if (client.callbacks.empty() || client.polling) return;
    client.polling = true;
    client.delivering.swap(client.refused);
    if (workerMade) {
        TheWorker().FinishStarting();
        TheWorker().TakeFinished(client.delivering);
    }
    for (Finished& done : client.delivering) {
        const auto it = client.callbacks.find(done.id);
        if (it == client.callbacks.end()) continue;
        Callback callback = std::move(it->second);
        client.callbacks.erase(it);
        if (callback) callback(done.response);
    }
    client.delivering.clear();
    client.polling = false;
}

void Http::Drain() {
    if (!TheClient().callbacks.empty() && workerMade) TheWorker().WaitUntilIdle();
}

void Http::SetUserAgent(std::string name) {
    userAgent = std::move(name);
}

int Http::inFlight() {
    return static_cast<int>(TheClient().callbacks.size());
}

}  // namespace engine
