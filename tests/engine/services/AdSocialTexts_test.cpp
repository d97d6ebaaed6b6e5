/*
 * Checks the texts and house ads behind the service cards, first as shipped, then as parsed from
 * deliberately bad JSON. The shipped data is held to full English and French coverage, while the
 * parser is held to carrying on after bad input: it logs a line, drops the entry and lets lookups
 * fall back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/services/ServiceTexts.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

TEST(ServiceTexts, EveryShippedTextAndHouseAdIsWrittenInEnglishAndFrench) {
    GameHarness game{{.registerGameScreens = false}};  // points the data folder at the build's data
    const engine::ServiceTexts texts = engine::ServiceTexts::LoadPackaged();
    // A lookup of an absent key returns the key itself, as the next test shows, so presence has to
    // be checked on the map rather than through Get.
    for (const char* key :
         {"ad_tag", "close", "reward_caption", "login_title", "login_body", "login_confirm",
          "share_title", "share_confirm", "share_offline", "cancel"})
        EXPECT_TRUE(texts.all().contains(key)) << key;
    for (const char* language : {"en", "fr"})
        EXPECT_EQ(texts.Get("login_body", language).find("mail"), std::string::npos)
            << "the log-in card asks for no e-mail address the game never uses";
    for (const auto& [key, text] : texts.all())
        for (const char* language : {"en", "fr"})
            EXPECT_FALSE(text.find(language) == text.end()) << key << " " << language;

    // Fatal, because the loop below would check nothing on an empty list and still pass.
    ASSERT_FALSE(texts.houseAds().empty());
    for (const engine::HouseAd& ad : texts.houseAds()) {
        for (const char* language : {"en", "fr"}) {
            EXPECT_TRUE(ad.title.contains(language)) << language;
            EXPECT_TRUE(ad.body.contains(language)) << language;
        }
        // An icon is optional, but one that is named must exist under the data folder.
        EXPECT_TRUE(ad.icon.empty() || engine::Files::Exists(engine::Paths::Data(ad.icon)))
            << ad.icon;
    }
}

TEST(ServiceTexts, BadEntriesAreLoggedAndSkippedAndMissingTextsFallBack) {
    std::vector<std::string> lines;
    // The sink writes into the local lines, so the previous one is put back before any assertion
    // can leave the test.
    auto previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    const engine::ServiceTexts damaged =
        engine::ServiceTexts::Parse("{\"texts\": ", "damaged.json");
    const engine::ServiceTexts partial = engine::ServiceTexts::Parse(R"({
        "texts": {"close": {"en": "Close"}, "cancel": "Cancel"},
        "houseAds": [
            {"color": "#3F51B5", "title": {"en": "Riddles"}, "body": {"en": "Solve them"}},
            {"color": "blue", "title": {"en": "Quiz"}, "body": {"en": "Play"}}
        ]})",
                                                                     "partial.json");
    engine::Log::SetSink(std::move(previous));

    // With nothing parsed, the key comes back as its own text.
    EXPECT_EQ(damaged.Get("close", "fr"), "close");
    EXPECT_TRUE(damaged.houseAds().empty());
    // No French was given, so the English text is used.
    EXPECT_EQ(partial.Get("close", "fr"), "Close");
    // Lower case shows that this is the key: the bare string "Cancel" is no language map and was
    // dropped.
    EXPECT_EQ(partial.Get("cancel", "en"), "cancel");
    ASSERT_EQ(partial.houseAds().size(), 1u);
    EXPECT_EQ(engine::ServiceTexts::Pick(partial.houseAds()[0].title, "fr"), "Riddles");
    // One line each for the cut-off JSON, the "cancel" entry and the colour "blue"; the missing
    // French texts add none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("damaged.json"), std::string::npos);
}

}  // namespace
