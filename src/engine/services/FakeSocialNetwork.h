#pragma once
// A scriptable social network for tests. It draws nothing: it writes down every call the game
// makes and holds each completion until the test gives the outcome. Like the real thing, a
// log-in asked while logged in completes at once. Made by a test and installed in its place.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/SocialNetwork.h"

namespace engine {

class FakeSocialNetwork : public SocialNetwork {
public:
    // In order: "Init", "ActivateApp", "LogIn public_profile",
    // "ShareLink https://example.org/game | Title | Description".
    const std::vector<std::string>& calls() const { return log; }
    void ClearCalls() { log.clear(); }

    bool initPending() const { return static_cast<bool>(pendingInit); }
    bool logInPending() const { return static_cast<bool>(pendingLogIn); }
    bool sharePending() const { return static_cast<bool>(pendingShare); }

    // Each gives the outcome to the waiting completion (nothing happens when none waits).
    void CompleteInit(bool initialized = true);
    void CompleteLogIn(bool loggedIn, const LoginResult& result = {});
    void CompleteShare(const ShareResult& result);
    void SetLoggedIn(bool loggedIn) { logged = loggedIn; }

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { log.push_back("ActivateApp"); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onDone) override;
    bool IsLoggedIn() const override { return logged; }
    void ShareLink(const std::string& address, const std::string& title,
                   const std::string& description,
                   std::function<void(const ShareResult&)> onDone) override;

private:
    std::vector<std::string> log;
    std::function<void()> pendingInit;
    std::function<void(const LoginResult&)> pendingLogIn;
    std::function<void(const ShareResult&)> pendingShare;
    bool initialized = false;
    bool logged = false;
};

}  // namespace engine
