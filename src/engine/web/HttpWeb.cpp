// The web build's requests. A page may only fetch from other sites that allow it, so the one
// request the game makes, the connectivity probe, is answered from the browser's own online
// state: an empty 200 answer while the browser is online, a failure while it is not. Answers wait
// for the next Poll, as on the desktop, so callers keep one path.
#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/services/Http.h"

namespace engine {
namespace {
EM_JS(int, BrowserIsOnline, (), { return navigator.onLine ? 1 : 0; });

struct Pending {
    Http::Callback callback;
    HttpResponse response;
};

bool offline = false;
std::deque<Pending> pending;
bool polling = false;

void Answer(Http::Callback callback, std::string error) {
    HttpResponse response;
    response.ok = error.empty();
    response.status = response.ok ? 200 : 0;
    response.error = std::move(error);
    pending.push_back({std::move(callback), std::move(response)});
}
}  // namespace

void Http::SetOffline(bool noNetwork) {
    offline = noNetwork;
}

void Http::SetUserAgent(std::string /*name*/) {
    // The browser names itself in every request.
}

void Http::Get(const std::string& url, float /*timeoutSeconds*/, Callback callback) {
    if (offline) return Answer(std::move(callback), "the game runs offline");
    if (!IsWebAddress(url))
        return Answer(std::move(callback), "only http and https addresses can be fetched");
    Answer(std::move(callback), BrowserIsOnline() ? "" : "the browser is offline");
}

void Http::Poll() {
    if (polling) return;
    polling = true;
    // Callbacks may ask again: those answers wait for the next Poll.
    std::deque<Pending> delivering;
    delivering.swap(pending);
    for (Pending& done : delivering)
        if (done.callback) done.callback(done.response);
    polling = false;
}

void Http::Drain() {}

int Http::inFlight() {
    return static_cast<int>(pending.size());
}

}  // namespace engine
