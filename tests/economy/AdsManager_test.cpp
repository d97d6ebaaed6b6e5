#include "economy/AdsManager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/Http.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace {

using economy::AdsManager;
using testing_support::GameHarness;

// A loopback web server that holds every request until the test lets an answer go, so a test
// decides how long each probe takes in game time.
class HoldingServer {
public:
    // The port in the zeroed address is 0, so the system picks a free one, and getsockname reads
    // it back in network byte order. The thread starts last, once the listener and the port are
    // set.
    HoldingServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 8) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "cannot listen on the loopback interface";
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    // The thread may be blocked in two places. The flag and the notification wake it from waiting
    // for an answer, and shutting the listener down ends a pending accept. Both must happen before
    // the join, which would otherwise wait forever.
    ~HoldingServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port) + "/probe"; }

    // Lets the oldest held request be answered with `status` (0: closed without an answer).
    void Answer(int status) {
        {
            std::lock_guard lock(mutex);
            // Answers are used in the order given, and one may be queued before its request has
            // arrived.
            answers.push_back(status);
        }
        changed.notify_all();
    }

    // Waits (in real time, up to `limit`) until `count` requests have arrived.
    bool WaitForRequests(int count,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return received >= count; });
    }

private:
    // Serves one connection at a time: while a request is held, further ones wait in the listen
    // queue and are not counted yet.
    void Serve() {
        while (true) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends its header, or until the peer closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            int status = 0;
            {
                std::unique_lock lock(mutex);
                ++received;
                changed.notify_all();
                // Waiting releases the mutex, which lets WaitForRequests() see the new count and
                // Answer() add a status. When stopping with no answer queued, the status stays 0
                // and the connection is closed without a reply.
                changed.wait(lock, [&] { return stopping || !answers.empty(); });
                if (!answers.empty()) {
                    status = answers.front();
                    answers.pop_front();
                }
            }
            if (status != 0) {
                const std::string reply =
                    "HTTP/1.1 " + std::to_string(status) +
                    " Probe\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                [[maybe_unused]] const ssize_t sent = ::write(client, reply.data(), reply.size());
            }
            ::close(client);
        }
    }

    int listener = -1;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int> answers;
    int received = 0;
    bool stopping = false;
};

class ConnectivityProbeTest : public testing::Test {
protected:
    ConnectivityProbeTest() { game.LoadScreen(0); }

    // The first probe goes out once the frame loop has started the HTTP library the request
    // loaded, a frame or a few after the start.
    bool FirstProbeArrives() {
        return game.AdvanceUntil(
            [this] { return server.WaitForRequests(1, std::chrono::milliseconds(20)); }, 5.0f);
    }

    // Lets the held probe finish with `status` and delivers its answer in the next frame.
    void FinishProbe(int status) {
        // The answer has to be queued before the drain, because the server holds the request until
        // it gets one.
        server.Answer(status);
        engine::Http::Drain();
        game.Frames(1);
    }
    bool online() { return AdsManager::Instance()->isInternetConnexionOn; }

    // Order matters: the server's address goes into the data folder, and the game reads that
    // folder. Destruction runs the other way, so the server outlives the game that sends it
    // requests.
    HoldingServer server;
    fixtures::DataDir data{fixtures::Catalogue(fixtures::SmallShape()), server.address()};
    GameHarness game{{.dataDir = data.path()}};
};

TEST_F(ConnectivityProbeTest, ASlowProbeIsFollowedAtOnceAndAFastOneAfterAPause) {
    ASSERT_TRUE(FirstProbeArrives());
    game.Advance(5.0f);
    EXPECT_FALSE(online()) << "no probe has finished yet";
    EXPECT_EQ(engine::Http::inFlight(), 1);

    FinishProbe(204);  // took 5 s: the next one starts in the same frame
    EXPECT_TRUE(online());
    EXPECT_EQ(engine::Http::inFlight(), 1);
    ASSERT_TRUE(server.WaitForRequests(2));

    game.Advance(1.0f);
    FinishProbe(204);  // took 1 s: a 2 s pause follows
    EXPECT_EQ(engine::Http::inFlight(), 0);
    game.Advance(1.8f);
    EXPECT_EQ(engine::Http::inFlight(), 0);
    game.Advance(0.3f);
    EXPECT_EQ(engine::Http::inFlight(), 1);
    EXPECT_TRUE(server.WaitForRequests(3));
}

TEST_F(ConnectivityProbeTest, TheFlagFollowsTheLatestProbeWhichNeverStops) {
    const struct {
        int status;  // 0: the connection drops without an answer
        bool online;
    } probes[] = {{204, true}, {503, false}, {0, false}, {200, true}};
    ASSERT_TRUE(FirstProbeArrives());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(server.WaitForRequests(i + 1));
        FinishProbe(probes[i].status);
        EXPECT_EQ(online(), probes[i].online);
        game.Advance(AdsManager::PROBE_PERIOD);
    }
}

}  // namespace
