/*
 * Checks that the close button of a house interstitial follows the system language. The fixture
 * installs the offline ad network, overrides the locale and boots the game, then shows an
 * interstitial and reads its label from the scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LocalizationManager.h"
#include "engine/platform/Locale.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

// The game's own house-ad card in place of the test fake, with the system language given.
class ServiceLanguageTest : public ::testing::Test {
public:
    ~ServiceLanguageTest() override { engine::Locale::Override(""); }

protected:
    std::string CloseLabelOfAnInterstitialShownIn(const std::string& systemLanguage) {
        engine::AdNetwork::Install(std::make_unique<engine::OfflineAdNetwork>(
            engine::AdsConfig{.loadSeconds = 0.0f, .interstitialGap = 0.0f}));
        // Set before booting, so the texts are loaded with this language in force.
        engine::Locale::Override(systemLanguage);
        game.BootToTexts();
        auto interstitial = engine::AdNetwork::Current().CreateInterstitial("house-interstitial");
        interstitial->Load({});
        // Loading takes zero seconds but still needs frames to complete before Show can succeed.
        game.Frames(2);
        EXPECT_TRUE(interstitial->Show());
        game.Frames(1);
        auto* label = game.Find<engine::Text>("ServiceOverlay/Interstitial/Card/CloseButton/Label");
        // A missing card fails the comparison instead of dereferencing null.
        return label ? label->text : "no card";
    }

    testing_support::GameHarness game;
};

TEST_F(ServiceLanguageTest, HouseAdsSpeakThePlayersLanguage) {
    EXPECT_EQ(CloseLabelOfAnInterstitialShownIn("fr"), "Fermer");
}

TEST_F(ServiceLanguageTest, HouseAdsSpeakEnglishToAnEnglishPlayer) {
    EXPECT_EQ(CloseLabelOfAnInterstitialShownIn("en"), "Close");
}

}  // namespace
