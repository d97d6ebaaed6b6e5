#include "engine/services/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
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

// The worker thread and its curl multi handle. Created on the first request; the static that
// holds it is destroyed at exit, which stops the thread, drops unfinished transfers and joins.
// Because it is built after curl (and through it the TLS library) has registered its own exit
// handlers, it is torn down before them. Only `queue`, `finished` and `unfinished` are shared,
// under `mutex`.
class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Submit(Request request) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(request));
            ++unfinished;
        }
        curl_multi_wakeup(multi);
    }

    // A request refused before it reached the network, answered without the thread.
    void Refuse(std::uint64_t id, std::string error) {
        std::lock_guard lock(mutex);
        finished.push_back({id, HttpResponse{false, 0, std::move(error), {}}});
    }

    // Moves the finished requests into `out` (kept by the caller, so its capacity is reused).
    void TakeFinished(std::vector<Finished>& out) {
        std::lock_guard lock(mutex);
        out.swap(finished);
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Run() {
        std::vector<Request> starting;
        std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                starting.assign(std::make_move_iterator(queue.begin()),
                                std::make_move_iterator(queue.end()));
                queue.clear();
            }
            for (Request& request : starting) Start(request, active);
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectDone(active);
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    void Start(const Request& request,
               std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        CURL* easy = curl_easy_init();
        if (!easy) {
            Finish(request.id, HttpResponse{false, 0, "cannot start a web request", {}});
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        curl_easy_setopt(
            easy, CURLOPT_CONNECTTIMEOUT_MS,
            std::min(request.timeoutMs, static_cast<long>(MAX_CONNECT_SECONDS * 1000)));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(transfer));
    }

    void CollectDone(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto it = active.find(easy);
            Transfer& transfer = *it->second;
            HttpResponse response;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (code != CURLE_OK) {
                response.error = transfer.tooLarge       ? "the answer is too large"
                                 : transfer.errorText[0] ? transfer.errorText
                                                         : curl_easy_strerror(code);
            } else if (response.status < 200 || response.status >= 300) {
                response.error = "HTTP " + std::to_string(response.status);
            } else {
                response.ok = true;
            }
            response.body = std::move(transfer.body);
            const std::uint64_t id = transfer.id;
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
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

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Request> queue;
    std::vector<Finished> finished;
    int unfinished = 0;
    bool stopping = false;
    std::thread thread;  // last, so it starts after everything it uses exists
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// Main-thread state: the callbacks waiting for their answer.
struct Client {
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, Http::Callback> callbacks;
    std::vector<Finished> delivering;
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
        TheWorker().Refuse(id, "the game runs offline");
        return;
    }
    if (!IsWebAddress(url)) {
        TheWorker().Refuse(id, "only http and https addresses can be fetched");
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
    TheWorker().TakeFinished(client.delivering);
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
    if (!TheClient().callbacks.empty()) TheWorker().WaitUntilIdle();
}

void Http::SetUserAgent(std::string name) {
    userAgent = std::move(name);
}

int Http::inFlight() {
    return static_cast<int>(TheClient().callbacks.size());
}

}  // namespace engine
