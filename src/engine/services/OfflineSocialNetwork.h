#pragma once
// The social network as players get it: no outside service, only sheets on the service overlay
// that the player confirms or cancels, one to log in and one to post a link. Nothing is posted
// anywhere, so a confirmed share reports the error NOT_POSTED, never a completed share. The
// log-in lasts for the run. Installed once
// at start-up (see SocialNetwork::Install).

#include <memory>
#include <string>

#include "engine/services/ServiceTexts.h"
#include "engine/services/SocialNetwork.h"

namespace engine {

class OfflineSocialNetwork : public SocialNetwork {
public:
    static constexpr const char* LOGIN_SHEET = "LogInSheet";
    static constexpr const char* SHARE_SHEET = "ShareSheet";
    static constexpr const char* NOT_POSTED = "no social network on this device: nothing posted";

    explicit OfflineSocialNetwork(std::string language);

    // The language of the sheets shown from now on.
    void SetLanguage(std::string language) { state->language = std::move(language); }

    bool IsInitialized() const override { return state->initialized; }
    void Init(std::function<void()> onInitialized) override;
    // Nobody to report to.
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onDone) override;
    bool IsLoggedIn() const override { return state->loggedIn; }
    void ShareLink(const std::string& address, const std::string& title,
                   const std::string& description,
                   std::function<void(const ShareResult&)> onDone) override;

private:
    struct State {
        std::string language;
        ServiceTexts texts;
        bool initialized = false;
        bool loggedIn = false;
    };
    std::string Text(std::string_view key) const { return state->texts.Get(key, state->language); }

    std::shared_ptr<State> state;
};

}  // namespace engine
