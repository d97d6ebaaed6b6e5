/*
 * Exercises the asynchronous HTTP client against a small server in the same process, so that
 * status, delay and failure are under the test's control. A test starts a request, then calls Poll
 * as a frame loop would, and the callback run from there fills an Outcome for the assertions. The
 * client's state is static and shared by the tests, so a test that switches it offline must switch
 * it back. The two death tests run in a process of their own because they look at process exit and
 * at which libraries are mapped.
 */
#include "engine/services/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// A tiny HTTP server on 127.0.0.1 for these tests only, one thread per connection:
// "/ok" answers 200 "pong", "/missing" answers 404, "/slow" answers 200 after `slowSeconds`
// (or as soon as the server stops).
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back for Url. The
    // socket is listening before the acceptor thread starts, so a client may connect as soon as
    // the constructor returns and wait in the backlog.
    explicit LoopbackServer(double slow = 5.0) : slowSeconds(slow) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = LoopbackAddress(0);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 16) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptLoop(); });
    }

    // The order matters. The flag is set under the mutex so that a waiting handler cannot miss the
    // wake-up; the acceptor is joined first because it may still be adding to handlers; the
    // listener is closed last because the acceptor polls it.
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        acceptor.join();
        for (std::thread& t : handlers) t.join();
        close(listener);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    static sockaddr_in LoopbackAddress(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

private:
    bool Stopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd waiting{listener, POLLIN, 0};
            // The 20 ms limit brings the loop back to check the stop flag even when nobody
            // connects; a blocking accept would leave the destructor stuck in its join.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0) handlers.emplace_back([this, connection] { Serve(connection); });
        }
    }

    // Runs on its own thread for one connection: reads up to the blank line that ends the request
    // headers, sends one answer and closes.
    void Serve(int connection) {
        std::string request;
        char buffer[1024];
        // TCP may deliver the headers in pieces, so the text is gathered until the end mark
        // appears or the peer closes.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        std::string answer =
            "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
        // The space after the path makes the match exact: "/okay" would get the 404.
        if (request.starts_with("GET /ok ")) {
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\npong";
        } else if (request.starts_with("GET /slow ")) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other slow handlers and the destructor can take it
            // meanwhile. A stop ends the wait early, which keeps a test that gave up after 0.3 s
            // from sitting out the default 5 s.
            wake.wait_for(lock, Seconds(slowSeconds), [this] { return stopping; });
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate";
        }
        // A client that timed out may have closed its end; without MSG_NOSIGNAL the write could
        // raise SIGPIPE and end the whole test process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

    double slowSeconds;
    int listener = -1;
    std::uint16_t port = 0;
    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by the mutex, and the condition that wake signals.
    bool stopping = false;
    std::thread acceptor;
    std::vector<std::thread> handlers;  // only the acceptor touches it until it is joined
};

// A port nothing listens on: bound to learn a free number, then closed.
std::uint16_t ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackServer::LoopbackAddress(0);
    EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// What a callback left behind; an empty response means that it has not run yet.
struct Outcome {
    std::optional<engine::HttpResponse> response;
    std::thread::id thread;
    double seconds = 0;
};

// Polls like the frame loop does, until the request has been answered or `limit` has passed.
void PollUntil(const Outcome& outcome, double limit) {
    const auto start = SteadyClock::now();
    while (!outcome.response && Seconds(SteadyClock::now() - start).count() < limit) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The callback keeps a reference to the outcome, which must therefore outlive the request. The
// time recorded runs up to the Poll that delivers the answer, not just to its arrival.
void Fetch(const std::string& url, float timeout, Outcome& outcome) {
    const auto start = SteadyClock::now();
    engine::Http::Get(url, timeout, [&outcome, start](const engine::HttpResponse& response) {
        outcome.response = response;
        outcome.thread = std::this_thread::get_id();
        outcome.seconds = Seconds(SteadyClock::now() - start).count();
    });
}

TEST(Http, AnswersArriveOnThePollingThreadOnly) {
    LoopbackServer server;
    Outcome outcome;
    Fetch(server.Url("/ok"), 5.0f, outcome);
    EXPECT_EQ(engine::Http::inFlight(), 1);
    // After Drain the answer is ready, so a single Poll is enough to deliver it; until then the
    // request still waits for its callback.
    engine::Http::Drain();
    EXPECT_FALSE(outcome.response) << "the callback ran before Poll";

    engine::Http::Poll();
    ASSERT_TRUE(outcome.response);
    EXPECT_TRUE(outcome.response->ok);
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_EQ(outcome.response->body, "pong");
    EXPECT_TRUE(outcome.response->error.empty());
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(engine::Http::inFlight(), 0);
}

// Offline, a request that would have succeeded fails at the next poll, like one to an unreachable
// machine, and nothing reaches the server.
TEST(Http, OfflineEveryRequestFailsAtOnceWithoutReachingTheNetwork) {
    LoopbackServer server;
    engine::Http::SetOffline(true);
    Outcome outcome;
    Fetch(server.Url("/ok"), 5.0f, outcome);
    engine::Http::Drain();
    engine::Http::Poll();
    // Restored before the assertions, since a fatal one returns at once and would leave later
    // tests offline.
    engine::Http::SetOffline(false);
    ASSERT_TRUE(outcome.response);
    EXPECT_FALSE(outcome.response->ok);
    // Status 0 stands for no HTTP answer at all, as opposed to an error status from a server.
    EXPECT_EQ(outcome.response->status, 0);
    EXPECT_FALSE(outcome.response->error.empty());

    // The same address now succeeds, which shows that the offline switch caused the failure and
    // that it can be undone.
    Outcome online;
    Fetch(server.Url("/ok"), 5.0f, online);
    PollUntil(online, 5.0);
    ASSERT_TRUE(online.response);
    EXPECT_TRUE(online.response->ok);
}

TEST(Http, FailuresAreReportedAsNotOk) {
    LoopbackServer server;
    struct Case {
        const char* name;
        std::string url;
        long status;
    };
    const Case cases[] = {
        {"missing page", server.Url("/missing"), 404},
        {"refused port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok", 0},
        {"not a web address", "file:///etc/passwd", 0},
        {"no scheme", "127.0.0.1/ok", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        Fetch(c.url, 2.0f, outcome);
        PollUntil(outcome, 3.0);
        ASSERT_TRUE(outcome.response);
        EXPECT_FALSE(outcome.response->ok);
        EXPECT_EQ(outcome.response->status, c.status);
        EXPECT_FALSE(outcome.response->error.empty());
        // Well under the 2 s timeout, so the failure was reported when it happened and not by
        // running out of time.
        EXPECT_LT(outcome.seconds, 1.0);
    }
}

TEST(Http, SlowAnswerTimesOutWithoutBlockingTheCaller) {
    LoopbackServer server;
    Outcome warmUp;  // the first request also starts the worker; time only the steady state
    Fetch(server.Url("/ok"), 5.0f, warmUp);
    PollUntil(warmUp, 3.0);

    Outcome outcome;
    const auto start = SteadyClock::now();
    Fetch(server.Url("/slow"), 0.3f, outcome);
    engine::Http::Poll();
    EXPECT_LT(Seconds(SteadyClock::now() - start).count(), 0.05)
        << "Get or Poll waited for the network";

    PollUntil(outcome, 3.0);
    ASSERT_TRUE(outcome.response);
    EXPECT_FALSE(outcome.response->ok);
    EXPECT_EQ(outcome.response->status, 0);
    // The lower bound sits just below the 0.3 s timeout to allow for timer slack; the upper one is
    // far below the server's 5 s delay, so the timeout must have ended the request.
    EXPECT_GE(outcome.seconds, 0.25);
    EXPECT_LT(outcome.seconds, 1.5);
}

TEST(Http, ASlowRequestHoldsUpNoOther) {
    LoopbackServer server(1.0);
    Outcome slow, fast;
    Fetch(server.Url("/slow"), 5.0f, slow);
    Fetch(server.Url("/ok"), 5.0f, fast);
    PollUntil(fast, 3.0);
    ASSERT_TRUE(fast.response);
    EXPECT_TRUE(fast.response->ok);
    // The slow answer takes 1 s. Had the requests been handled one after the other, it would
    // already be here when the fast one arrived.
    EXPECT_FALSE(slow.response);

    PollUntil(slow, 3.0);
    ASSERT_TRUE(slow.response);
    EXPECT_TRUE(slow.response->ok);
    EXPECT_EQ(slow.response->body, "late");
}

TEST(Http, ACallbackMayStartTheNextRequest) {
    LoopbackServer server;
    Outcome second;
    std::optional<engine::HttpResponse> first;
    // Get is called from inside Poll here, so Poll must cope with a request being added while it
    // delivers answers. The second outcome can be filled only if the first callback ran.
    engine::Http::Get(server.Url("/ok"), 5.0f, [&](const engine::HttpResponse& response) {
        first = response;
        Fetch(server.Url("/ok"), 5.0f, second);
    });
    PollUntil(second, 3.0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second.response);
    EXPECT_TRUE(second.response->ok);
}

// The child exits with 0 if the request is dropped and with 3 if its callback runs. Both the 20 s
// timeout and the server's 30 s delay exceed the 5 s alarm, so waiting for the request to end
// would fail the test. std::exit does not destroy locals, so the server is still holding the
// request while the exit handlers run.
TEST(HttpDeathTest, RequestInFlightAtExitIsDroppedAndTheWorkerJoined) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no worker yet
    EXPECT_EXIT(
        {
            alarm(5);  // a worker that cannot be joined hangs the exit: SIGALRM fails the test
            LoopbackServer server(30.0);
            engine::Http::Get(server.Url("/slow"), 20.0f,
                              [](const engine::HttpResponse&) { std::_Exit(3); });
            for (int i = 0; i < 50; ++i) {  // frames go on: the request reaches the server
                engine::Http::Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The HTTP library is loaded when the first request needs it, not with the game: a run offline
// (every scripted run) never maps it.
TEST(HttpDeathTest, TheHttpLibraryIsLoadedOnlyForARequestThatGoesOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no worker yet
    // Linux lists the files mapped into the process here, so a library loaded at run time shows up
    // by name.
    const auto curlMapped = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("libcurl") != std::string::npos) return true;
        return false;
    };
    // The exit code tells which step failed: 2 if the library was mapped from the start, 3 if the
    // offline request went unanswered or loaded it, 4 if the online request failed or the library
    // was still not mapped.
    EXPECT_EXIT(
        {
            alarm(5);
            if (curlMapped()) std::_Exit(2);
            engine::Http::SetOffline(true);
            Outcome offline;
            Fetch("https://example.invalid/", 1.0f, offline);
            engine::Http::Drain();
            engine::Http::Poll();
            if (!offline.response || curlMapped()) std::_Exit(3);
            engine::Http::SetOffline(false);
            LoopbackServer server;
            Outcome online;
            Fetch(server.Url("/ok"), 5.0f, online);
            PollUntil(online, 5.0);
            std::_Exit(online.response && online.response->ok && curlMapped() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
