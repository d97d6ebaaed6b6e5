#pragma once
// The social network as the game sees it: initialisation with a completion, the app-activation
// report, log-in with read permissions, and sharing a link. Completions run on the main thread,
// inside the frame; a log-in asked while logged in completes at once. The game talks to the
// client installed at start-up; tests install a fake in its place.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty: none
};

struct ShareResult {
    bool cancelled = false;
    std::string error;   // empty: none
    std::string postId;  // empty: none given
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShareLink(const std::string& address, const std::string& title,
                           const std::string& description,
                           std::function<void(const ShareResult&)> onDone) = 0;

    // The installed client; the offline one, in English, when none was installed.
    static SocialNetwork& Current();
    static void Install(std::unique_ptr<SocialNetwork> network);
};

}  // namespace engine
