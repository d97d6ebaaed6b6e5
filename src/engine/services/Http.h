#pragma once
// Web requests on a worker thread; the completion is delivered on the main thread by Poll(),
// which the frame loop calls once per frame. Never blocks a frame.

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    bool ok = false;        // true for a 2xx answer
    long status = 0;        // HTTP status, 0 when no answer came
    std::string error;      // empty when ok
    std::string body;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static void Get(const std::string& url, float timeoutSeconds, Callback callback);
    // Delivers finished requests' callbacks; called by the frame loop.
    static void Poll();
    // Waits for every request in flight to finish (shutdown and tests).
    static void Drain();
    static int inFlight();
};

}  // namespace engine
