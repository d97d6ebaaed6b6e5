#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/FakeSocialNetwork.h"

using Calls = std::vector<std::string>;

namespace {

TEST(FakeSocialNetwork, HoldsEachCompletionUntilTheTestGivesTheOutcome) {
    engine::FakeSocialNetwork social;
    bool initialised = false;
    // Reading IsInitialized inside the callback shows that the state is already set when the
    // completion runs.
    social.Init([&] { initialised = social.IsInitialized(); });
    EXPECT_TRUE(social.initPending());
    social.CompleteInit();
    EXPECT_TRUE(initialised);
    social.ActivateApp();

    std::optional<engine::LoginResult> login;
    social.LogInWithReadPermissions({"public_profile", "email"},
                                    [&](const engine::LoginResult& r) { login = r; });
    EXPECT_FALSE(login.has_value());
    // The first argument decides whether the user ends up logged in; the result passed with it
    // goes to the callback.
    social.CompleteLogIn(false, {.cancelled = true});
    ASSERT_TRUE(login.has_value());
    EXPECT_TRUE(login->cancelled);
    EXPECT_FALSE(social.IsLoggedIn());

    std::optional<engine::ShareResult> share;
    social.ShareLink("https://example.org/game", "Tavrin", "",
                     [&](const engine::ShareResult& r) { share = r; });
    EXPECT_TRUE(social.sharePending());
    social.CompleteShare({.postId = "post-7"});
    ASSERT_TRUE(share.has_value());
    EXPECT_EQ(share->postId, "post-7");
    EXPECT_FALSE(social.sharePending());

    // The empty third argument of ShareLink leaves the entry ending in a bar and a space. The
    // Complete calls add no entries.
    EXPECT_EQ(social.calls(), (Calls{"Init", "ActivateApp", "LogIn public_profile,email",
                                     "ShareLink https://example.org/game | Tavrin | "}));
}

TEST(FakeSocialNetwork, ALogInWhileLoggedInCompletesAtOnce) {
    engine::FakeSocialNetwork social;
    int completions = 0;
    social.LogInWithReadPermissions({"email"}, [&](const engine::LoginResult&) { ++completions; });
    social.CompleteLogIn(true);
    // Already logged in, so the callback runs without another CompleteLogIn: one completion from
    // above plus this one makes 2, and nothing is left pending.
    social.LogInWithReadPermissions({"email"}, [&](const engine::LoginResult&) { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(social.logInPending());
    EXPECT_TRUE(social.IsLoggedIn());
}

}  // namespace
