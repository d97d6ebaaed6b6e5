/*
 * Drives the offline social service through the sheets it opens over the game and checks what each
 * completion receives. The fixture loads a bare screen in a headless harness, so the objects under
 * ServiceOverlay come from the calls under test. A test asks for a log-in or a share, runs a frame
 * where it reads the sheet's texts, then clicks a button by its path. The click makes the service
 * run the stored completion, which writes into an optional local to the test. An empty optional
 * therefore means that no answer has come yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/services/OfflineSocialNetwork.h"
#include "engine/services/ServiceTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Prefix of the paths to the sheet's texts and buttons. Its parent, without the last segment, is
// the object looked up to see whether the sheet has closed.
constexpr const char* LOGIN = "ServiceOverlay/LogInSheet/Sheet";
constexpr const char* SHARE = "ServiceOverlay/ShareSheet/Sheet";
const std::vector<std::string> PERMISSIONS{"public_profile"};

class OfflineSocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder for screen 0 has to be registered before LoadScreen(0) can run it, because
        // the harness below is created without the game's own screens.
        game.scene().RegisterScreen(0, [](engine::Scene& s) { s.CreateObject("Game"); });
        game.LoadScreen(0);
    }
    // A missing text yields a message holding its path, so a comparison fails readably instead of
    // dereferencing null.
    std::string TextAt(const std::string& path) {
        auto* text = game.Find<engine::Text>(path);
        return text ? text->text : "<no text at " + path + ">";
    }
    // The completion keeps a reference to the result and may run only at a later click, so the
    // caller's optional must outlive the open sheet.
    void LogIn(std::optional<engine::LoginResult>& result) {
        social.LogInWithReadPermissions(PERMISSIONS,
                                        [&result](const engine::LoginResult& r) { result = r; });
    }

    GameHarness game{{.registerGameScreens = false}};
    engine::ServiceTexts texts = engine::ServiceTexts::LoadPackaged();
    engine::OfflineSocialNetwork social{"en"};
};

TEST_F(OfflineSocialTest, InitialisingCompletesAtOnce) {
    EXPECT_FALSE(social.IsInitialized());
    bool completed = false;
    // The flag is sampled inside the completion. It ends up true only if the completion ran before
    // Init returned and the service already counted as initialised by then.
    social.Init([&] { completed = social.IsInitialized(); });
    EXPECT_TRUE(completed);
}

TEST_F(OfflineSocialTest, TheLogInSheetLogsInWhenConfirmedAndNotWhenCancelled) {
    struct Case {
        const char* button;
        bool loggedIn;
    };
    for (const Case c : {Case{"ConfirmButton", true}, Case{"CancelButton", false}}) {
        // Each case needs its own network: once the first case has logged in, a second request on
        // the same one would complete without showing a sheet.
        engine::OfflineSocialNetwork network{"en"};
        std::optional<engine::LoginResult> result;
        network.LogInWithReadPermissions(PERMISSIONS,
                                         [&](const engine::LoginResult& r) { result = r; });
        game.Frames(1);
        EXPECT_EQ(TextAt(std::string(LOGIN) + "/Title"), texts.Get("login_title", "en"));
        // An open sheet alone reports nothing; the answer must wait for the click.
        EXPECT_FALSE(result.has_value());

        game.Click(std::string(LOGIN) + "/" + c.button);
        // Stops the test here when no answer came, since the next line dereferences the optional.
        ASSERT_TRUE(result.has_value()) << c.button;
        EXPECT_EQ(result->cancelled, !c.loggedIn);
        EXPECT_EQ(network.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(game.FindObject("ServiceOverlay/LogInSheet"), nullptr);
    }
}

TEST_F(OfflineSocialTest, ALogInWhileLoggedInCompletesAtOnceWithoutASheet) {
    std::optional<engine::LoginResult> result;
    LogIn(result);
    game.Click(std::string(LOGIN) + "/ConfirmButton");
    // Clears the first answer, so the check below can pass only on a completion from the second
    // request. No frame or click follows that request, so it must complete within the call.
    result.reset();
    LogIn(result);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->cancelled);
    EXPECT_EQ(game.FindObject("ServiceOverlay/LogInSheet"), nullptr);
}

// Nothing leaves the device, so a confirmed sheet must not read as a completed share.
TEST_F(OfflineSocialTest, TheShareSheetShowsTheLinkAndNeverReportsAShareItDidNotPost) {
    // Exactly one of the two flags is set in each case: confirming gives an error without a
    // cancellation, cancelling gives a cancellation with an empty error.
    struct Case {
        const char* button;
        bool cancelled;
        bool notPosted;
    };
    for (const Case c : {Case{"ConfirmButton", false, true}, Case{"CancelButton", true, false}}) {
        std::optional<engine::ShareResult> result;
        social.ShareLink("https://example.org/game", "Tavrin", "",
                         [&](const engine::ShareResult& r) { result = r; });
        game.Frames(1);
        EXPECT_EQ(TextAt(std::string(SHARE) + "/LinkTitle"), "Tavrin");
        EXPECT_EQ(TextAt(std::string(SHARE) + "/LinkAddress"), "https://example.org/game");
        // The description passed above is empty, and the sheet then has no object for it at all.
        EXPECT_EQ(game.FindObject(std::string(SHARE) + "/LinkDescription"), nullptr);
        EXPECT_EQ(TextAt(std::string(SHARE) + "/Note"), texts.Get("share_offline", "en"));

        game.Click(std::string(SHARE) + "/" + c.button);
        ASSERT_TRUE(result.has_value()) << c.button;
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(result->error, c.notPosted ? engine::OfflineSocialNetwork::NOT_POSTED : "");
        EXPECT_EQ(result->postId, "");
    }
}

TEST_F(OfflineSocialTest, ALongAddressFitsTheSheetBreakingOnlyAfterItsSlashes) {
    const std::string address = "https://play.example.org/store/apps/details?id=org.example.game";
    social.ShareLink(address, "Tavrin", "", [](const engine::ShareResult&) {});
    game.Frames(1);
    const auto& label = *game.Find<engine::Text>(std::string(SHARE) + "/LinkAddress");
    // The size is in canvas units. Multiplying by the scale gives pixels: a canvas 720 wide at 0.5
    // is 360 pixels across.
    const engine::Vec2 box = label.gameObject().rectTransform().Size();
    for (const float scale : {0.5f, 0.625f}) {  // 360 and 450 pixels across
        SCOPED_TRACE(scale);
        const float size = label.DrawnFontSize(box, scale);
        EXPECT_TRUE(engine::TextFits(label, address, size, box, scale));
        engine::TextLayout layout;
        // The layout takes a whole pixel size, so the drawn size is scaled and then rounded: 30
        // units at 0.625 would be 18.75, laid out as 19.
        engine::LayOutText(address, label.richText,
                           {label.bold, static_cast<int>(std::lround(size * scale))},
                           box.x * scale * engine::TEXT_FIT_SLACK, layout);
        // Rebuilds the text of each line, since one line may be made of several spans, each
        // carrying its line's index.
        std::vector<std::string> lines(layout.lineWidths.size());
        for (const engine::TextSpan& span : layout.spans)
            lines[static_cast<std::size_t>(span.line)] += span.text;
        ASSERT_FALSE(lines.empty());
        // The last line is left out because it ends where the address ends. Writing i + 1 < size
        // avoids an unsigned subtraction, and a single line passes with nothing to check.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].back(), '/');
    }
}

TEST_F(OfflineSocialTest, ACompletionMayOpenTheNextSheetAtOnce) {
    std::optional<engine::ShareResult> shared;
    // The share is requested while the log-in completion is still running, so closing the first
    // sheet must not disturb the one opened from inside its own callback.
    social.LogInWithReadPermissions(PERMISSIONS, [&](const engine::LoginResult&) {
        social.ShareLink("https://example.org/game", "Tavrin", "",
                         [&](const engine::ShareResult& r) { shared = r; });
    });
    game.Click(std::string(LOGIN) + "/ConfirmButton");
    game.Click(std::string(SHARE) + "/ConfirmButton");
    ASSERT_TRUE(shared.has_value());
    EXPECT_FALSE(shared->cancelled);
}

TEST_F(OfflineSocialTest, SheetsSpeakTheChosenLanguage) {
    social.SetLanguage("fr");
    std::optional<engine::LoginResult> result;
    LogIn(result);
    game.Frames(1);
    EXPECT_EQ(TextAt(std::string(LOGIN) + "/Title"), texts.Get("login_title", "fr"));
    EXPECT_EQ(TextAt(std::string(LOGIN) + "/ConfirmButton/Label"),
              texts.Get("login_confirm", "fr"));
    // Guards the label check above: if both languages had the same text, a sheet left in English
    // would pass it too.
    EXPECT_NE(texts.Get("login_confirm", "fr"), texts.Get("login_confirm", "en"));
}

}  // namespace

namespace {

TEST_F(OfflineSocialTest, TheNoteThatNothingIsPostedFitsAboveThePostButtonInBothLanguages) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        social.SetLanguage(language);
        social.ShareLink("https://example.org/game", "Tavrin", "",
                         [](const engine::ShareResult&) {});
        game.Frames(1);
        const auto& note = *game.Find<engine::Text>(std::string(SHARE) + "/Note");
        EXPECT_EQ(note.text, texts.Get("share_offline", language));
        const engine::Vec2 box = note.gameObject().rectTransform().Size();
        for (const float scale : {0.5f, 0.625f}) {  // 360 and 450 pixels across
            EXPECT_TRUE(
                engine::TextFits(note, note.text, note.DrawnFontSize(box, scale), box, scale))
                << scale;
        }
        // Canvas y grows upwards, so the bottom edge is the centre minus half the height: a centre
        // at 500 with a height of 80 gives 460. The button's top edge is its centre plus half its
        // height, and the two edges may touch.
        const float noteBottom = note.gameObject().rectTransform().CanvasCenter().y - box.y / 2.0f;
        const auto& post = game.FindObject(std::string(SHARE) + "/ConfirmButton")->rectTransform();
        EXPECT_GE(noteBottom, post.CanvasCenter().y + post.Size().y / 2.0f);
        // Closes this round's sheet before the next language opens another at the same path.
        game.Click(std::string(SHARE) + "/CancelButton");
    }
}

}  // namespace
