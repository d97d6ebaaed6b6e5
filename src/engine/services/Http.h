#pragma once
// Web requests on a worker thread; the completion is delivered on the main thread by Poll(),
// which the frame loop calls once per frame, so a request never blocks a frame. One worker
// runs every request at once (a slow one holds up no other); it starts with the first request,
// loads the HTTP library then (so start-up does not wait for it), and is stopped and joined at
// process exit, dropping what is still in flight. Without the library every request fails.

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    bool ok = false;    // true for a 2xx answer
    long status = 0;    // HTTP status, 0 when no answer came
    std::string error;  // empty when ok
    std::string body;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Requests without an explicit time-out give up after this long.
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 10.0f;
    // Larger answers are cut off and reported as an error; the game only asks for small ones.
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{8} * 1024 * 1024;

    // An http or https address with a host, free of white space and control characters.
    static bool IsWebAddress(const std::string& url);

    // Only web addresses are fetched (also across redirects); any other gives an
    // error response at the next Poll. timeoutSeconds bounds the whole request, connection
    // included; 0 or less means DEFAULT_TIMEOUT_SECONDS. Main thread only.
    static void Get(const std::string& url, float timeoutSeconds, Callback callback);
    // Runs the callbacks of finished requests, in the order they finished; called by the frame
    // loop. A callback may start new requests.
    static void Poll();
    // Waits until every request in flight has finished; their callbacks still wait for Poll.
    static void Drain();
    // Offline, no request reaches the network: each gets an error response at the next Poll, as
    // if no network could be reached. Set at start, from the command line.
    static void SetOffline(bool noNetwork);
    // Names the game in every request; set once at start, before the first request.
    static void SetUserAgent(std::string name);
    // Requests started whose callback has not run yet.
    static int inFlight();
};

}  // namespace engine
