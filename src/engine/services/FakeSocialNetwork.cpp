/*
 * Logs each request and parks its completion in one slot per kind until the matching Complete
 * method empties it. A new request of the same kind replaces a completion still waiting, which is
 * then never called.
 */
#include "engine/services/FakeSocialNetwork.h"

#include <utility>

namespace engine {

void FakeSocialNetwork::Init(std::function<void()> onInitialized) {
    log.push_back("Init");
    // An empty callback becomes one that does nothing, so initPending still reports the request as
    // waiting.
    pendingInit = onInitialized ? std::move(onInitialized) : [] {};
}

void FakeSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 std::function<void(const LoginResult&)> onDone) {
    std::string entry = "LogIn ";
    for (std::size_t i = 0; i < permissions.size(); ++i) entry += (i ? "," : "") + permissions[i];
    log.push_back(std::move(entry));
    // Runs before this method returns, with a default result, and leaves any log-in still waiting
    // in its slot.
    if (logged)
        onDone(LoginResult{});
    else
        pendingLogIn = std::move(onDone);
}

void FakeSocialNetwork::ShareLink(const std::string& address, const std::string& title,
                                  const std::string& description,
                                  std::function<void(const ShareResult&)> onDone) {
    log.push_back("ShareLink " + address + " | " + title + " | " + description);
    pendingShare = std::move(onDone);
}

// The completion is taken out first: it may well start the next request.
void FakeSocialNetwork::CompleteInit(bool nowInitialized) {
    auto done = std::exchange(pendingInit, nullptr);
    // Set before the completion runs, so a callback that asks IsInitialized sees the new outcome.
    initialized = nowInitialized;
    if (done) done();
}

void FakeSocialNetwork::CompleteLogIn(bool loggedIn, const LoginResult& result) {
    auto done = std::exchange(pendingLogIn, nullptr);
    logged = loggedIn;
    if (done) done(result);
}

void FakeSocialNetwork::CompleteShare(const ShareResult& result) {
    auto done = std::exchange(pendingShare, nullptr);
    if (done) done(result);
}

}  // namespace engine
