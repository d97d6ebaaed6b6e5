#include "ScreenTextFit.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/ScreenIndex.h"
#include "core/Settings.h"
#include "engine/app/Application.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/services/FakeAdNetwork.h"
#include "engine/services/FakeSocialNetwork.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"
#include "menus/SelectionManager.h"
#include "screens/Screens.h"
#include "ui/BodyText.h"
#include "ui/ReadingOptions.h"

namespace validate {
namespace {

constexpr float STEP = 1.0f / 30.0f;
constexpr double MIN_CONTRAST = 4.5;
constexpr std::uint8_t NEARLY_OPAQUE = 224;  // a panel this opaque shows its own colour

// A save folder of its own for one boot, removed afterwards.
class ScratchFolder {
public:
    // mkdtemp replaces the X letters in place, which is why it gets the string's own buffer. If it
    // fails, path stays empty and the destructor removes nothing.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavrin-validate-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    // A copy would delete the same folder a second time, perhaps while the other was still using
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// One run of the game in one language, walked screen by screen.
// The size each label is drawn at with text at 100 %, by language, label, text and window.
using DrawnSizes = std::map<std::string, float>;

// The windows whose drawn sizes are compared: the smallest and the default, both 720 x 1280
// canvases, so one walk lays out both.
struct Window {
    const char* name;
    float rasterScale;
};
constexpr std::array<Window, 2> COMPARED_WINDOWS{
    {{"360x640", 360.0f / 720.0f}, {"450x800", 450.0f / 720.0f}}};
// At the largest text size, a body text is drawn this much larger than at 100 % at least.
constexpr float LARGEST_TEXT_GROWTH = 1.3f;

class ScreenWalk {
public:
    ScreenWalk(const std::string& dataDir, const std::string& language, int textSize,
               DrawnSizes& sizesAt100, std::vector<std::string>& problems)
        : language(language),
          textSize(textSize),
          walkName(language + ", 360x640, " + std::to_string(textSize) + " %"),
          sizesAt100(sizesAt100),
          problems(problems),
          app(platform, Options(dataDir)) {
        engine::Paths::Configure(dataDir, saves.path);
        engine::Prefs::Reset();
        // Stored as the player's choice: the start-up screen applies it.
        engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, textSize);
        core::Settings settings = core::Settings::Current();
        settings.connectivityProbeAddress = "http://127.0.0.1:1/";  // never the internet
        core::Settings::Override(std::move(settings));
        engine::AudioBackend::Install(std::make_shared<engine::RecordingAudioBackend>());
        engine::AdNetwork::Install(std::make_unique<engine::FakeAdNetwork>());
        engine::SocialNetwork::Install(std::make_unique<engine::FakeSocialNetwork>());
        engine::Locale::Override(language);
        screens::RegisterScreens(app.runtime().scene);
    }
    ~ScreenWalk() {
        engine::Locale::Override("");
        engine::SetReadingAids({});
    }

    void Run() {
        Load(core::STARTUP);
        for (int frame = 0; frame < 300 && scene().currentScreen() != core::MAIN_MENU; ++frame)
            app.Step();
        if (scene().currentScreen() != core::MAIN_MENU) {
            problems.push_back("screens (" + walkName + "): the main menu never opened");
            return;
        }
        Advance(1.0f);
        Check("main menu");
        WalkSelection();
        // Every quiz test's level screen: each has its own name and instruction.
        for (int category = 0; category < 3; ++category) {
            for (int test = 0; test < static_cast<int>(TestCount(category)); ++test) {
                menus::SelectionManager::clickedCategoryIndex = category;
                menus::SelectionManager::clickedTestIndex = test;
                menus::SelectionManager::clickedLevelButtonIndex = 0;
                Load(core::LEVEL);
                Advance(3.0f);
                Check("level screen");
            }
        }
        // Each memory test while it shows what to remember, its countdown and instruction up.
        for (int test = 0; test < static_cast<int>(TestCount(core::MEMORY_CATEGORY)); ++test) {
            menus::SelectionManager::clickedCategoryIndex = core::MEMORY_CATEGORY;
            menus::SelectionManager::clickedTestIndex = test;
            menus::SelectionManager::clickedLevelButtonIndex = 0;
            Load(core::LEVEL);
            Advance(2.6f);
            Check("memorise phase");
        }
    }

private:
    static engine::AppOptions Options(const std::string& dataDir) {
        engine::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = STEP;
        options.dataDir = dataDir;
        return options;
    }
    engine::Scene& scene() { return app.runtime().scene; }
    static std::size_t TestCount(int category) {
        const core::DataController* data = core::DataController::Instance();
        const auto index = static_cast<std::size_t>(category);
        return data && data->tests.size() > index ? data->tests[index].testItemData.size() : 0;
    }
    void Load(int screen) {
        scene().LoadScreen(screen);
        scene().ApplyPendingScreen();
        app.Step();
    }
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += STEP) app.Step();
    }

    // Every category's tests list and every quiz test's levels list.
    void WalkSelection() {
        Load(core::SELECTION);
        Advance(1.0f);
        Check("categories list");
        // The number of categories is known only from the list on screen, so the loop has no bound
        // of its own and ends at the first index past the last child. Each round reloads the
        // screen to start from the categories list again, and looks up its objects after that
        // load.
        for (int category = 0;; ++category) {
            Load(core::SELECTION);
            Advance(0.5f);
            auto* selection = menus::SelectionManager::Instance();
            const engine::GameObject* items = scene().Find("Canvas/Categories/List");
            if (!selection || !items || static_cast<std::size_t>(category) >= items->childCount())
                break;
            selection->OnCategoryClick(category);
            Advance(1.0f);
            Check("tests list");
            const engine::GameObject* tests = scene().Find("Canvas/Tests/Items");
            if (category == 3 || !tests) continue;  // arithmetic tests open no levels list
            for (std::size_t test = 0; test < tests->childCount(); ++test) {
                // Hidden entries are passed over, as a player could not click them.
                if (!tests->child(test).activeSelf()) continue;
                selection->OnTestClick(static_cast<int>(test));
                Advance(1.0f);
                Check("levels list");
                // Returns to the tests list, where the next test is clicked.
                selection->OnBackBtnClick();
                Advance(1.0f);
            }
        }
    }

    void Check(const char* where) {
        for (std::size_t i = 0; i < scene().rootCount(); ++i) {
            engine::GameObject& root = scene().root(i);
            if (root.name() != engine::ServiceOverlay::NAME) CheckTree(root, where);
        }
    }
    void CheckTree(engine::GameObject& object, const char* where) {
        if (const auto* text = object.GetComponent<engine::Text>()) CheckLabel(*text, where);
        for (std::size_t i = 0; i < object.childCount(); ++i) CheckTree(object.child(i), where);
    }
    // A keyed label of a panel not opened yet shows its key's text once it is.
    static std::string Shown(const engine::Text& text) {
        if (!text.text.empty()) return text.text;
        const auto* keyed = text.gameObject().GetComponent<core::LocalizedText>();
        const auto* localization = core::LocalizationManager::Instance();
        return keyed && localization ? localization->LabelText(keyed->key) : std::string();
    }
    void CheckLabel(const engine::Text& text, const char* where) {
        const std::string shown = Shown(text);
        const engine::Vec2 size = text.rectTransform().Size();
        if (shown.empty() || size.x <= 0.0f || size.y <= 0.0f) return;
        CheckContrast(text, shown, where);
        CheckGrowth(text, shown, size, where);
        const float scale = SMALLEST_RASTER_SCALE;
        const float fontSize = engine::BestFitFontSize(text, shown, size, scale);
        if (engine::TextFits(text, shown, fontSize, size, scale)) return;
        const std::string problem =
            "screens (" + walkName + "): " + where + ": " + text.gameObject().Path() + ": \"" +
            shown + "\" does not fit " + std::to_string(static_cast<int>(size.x)) + " x " +
            std::to_string(static_cast<int>(size.y)) + " at size " +
            std::to_string(static_cast<int>(fontSize)) +
            (text.minFontSize > 0.0f ? " (its best-fit minimum)" : " (no best fit)");
        // A label seen again on a later screen of the walk is reported once.
        if (reported.insert(text.gameObject().Path() + shown).second) problems.push_back(problem);
    }

    // With text at 150 %, a body text is drawn at least 1.3 times its size at 100 %, in each
    // compared window: it has the room to grow rather than shrinking back to fit.
    void CheckGrowth(const engine::Text& text, const std::string& shown, engine::Vec2 size,
                     const char* where) {
        const bool largest = textSize == ui::TEXT_SIZES.back();
        if (textSize != ui::TEXT_SIZES.front() && !largest) return;
        if (!text.gameObject().GetComponent<ui::BodyText>()) return;
        for (const Window& window : COMPARED_WINDOWS) {
            const std::string key =
                language + "|" + window.name + "|" + text.gameObject().Path() + "|" + shown;
            const float drawn = engine::BestFitFontSize(text, shown, size, window.rasterScale);
            if (!largest) {
                sizesAt100.emplace(key, drawn);
                continue;
            }
            const auto before = sizesAt100.find(key);
            if (before == sizesAt100.end() || drawn >= LARGEST_TEXT_GROWTH * before->second)
                continue;
            char figures[96];
            std::snprintf(figures, sizeof figures,
                          "is drawn at %.0f, %.2f times its %.0f at 100 %%, under %.1f times",
                          drawn, drawn / before->second, before->second, LARGEST_TEXT_GROWTH);
            const std::string problem = std::string("screens (") + language + ", " + window.name +
                                        ", " + std::to_string(textSize) + " %): " + where + ": " +
                                        text.gameObject().Path() + ": \"" + shown + "\" " + figures;
            if (reported.insert(problem).second) problems.push_back(problem);
        }
    }

    // A label on a coloured header (a "Header" band, whose colour may come from the catalogue)
    // reads at 4.5:1 at least against what is right behind it: the band, or a panel on it.
    void CheckContrast(const engine::Text& text, const std::string& shown, const char* where) {
        // Climbs from the label's parent to the nearest object named Header. The first plain,
        // nearly opaque image on the way becomes the backdrop; the header itself is looked at
        // before the loop stops, so it can be the backdrop too.
        const engine::GameObject* behind = text.gameObject().parent();
        const engine::Image* backdrop = nullptr;
        for (; behind; behind = behind->parent()) {
            const auto* image = behind->GetComponent<engine::Image>();
            if (!backdrop && image && image->sprite.empty() && image->color.a >= NEARLY_OPAQUE)
                backdrop = image;
            if (behind->name() == "Header") break;
        }
        if (!behind || !backdrop) return;  // not on a header
        // A panel with alpha 230 counts as about 90 % its own colour and 10 % band. When the
        // backdrop is the band itself, its colour is used unmixed.
        for (engine::Color background : Backgrounds(*behind)) {
            // A panel on the band, nearly opaque, shows a little of the band through it.
            if (&backdrop->gameObject() != behind)
                background = engine::Color::Lerp(background, backdrop->color.WithAlpha(255),
                                                 backdrop->color.alphaFraction());
            const double ratio = engine::Color::ContrastRatio(text.color, background);
            if (ratio >= MIN_CONTRAST) continue;
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.1f", ratio);
            const std::string problem = "screens (" + walkName + "): " + where + ": " +
                                        text.gameObject().Path() + ": \"" + shown + "\" in " +
                                        text.color.ToHex() + " on " + background.ToHex() +
                                        " reads at " + figure + ":1, under 4.5:1";
            // Keyed by the whole message, so a label that fails at both ends of a gradient is
            // reported for each, while the same failure met again at the same stop is not.
            if (reported.insert(problem).second) problems.push_back(problem);
        }
    }
    // The colours of a header band: its own, or both ends of its gradient.
    static std::vector<engine::Color> Backgrounds(const engine::GameObject& header) {
        // A gradient takes precedence over the image's own colour. Text must be readable at both
        // ends, as it may lie over either.
        if (const auto* gradient = header.GetComponent<engine::Gradient>())
            return {gradient->color1, gradient->color2};
        const auto* band = header.GetComponent<engine::Image>();
        // A band drawn from a sprite has no single colour to compare with, so the empty list skips
        // the contrast test.
        if (!band || !band->sprite.empty()) return {};
        return {band->color.WithAlpha(255)};
    }

    std::string language;
    int textSize;
    std::string walkName;  // the walk's language, window and text size, for its problems
    DrawnSizes& sizesAt100;
    std::vector<std::string>& problems;
    // Declared before the application, so it is destroyed after it: the save folder is still there
    // while the game shuts down.
    ScratchFolder saves;
    engine::NullPlatform platform;
    engine::Application app;
    // Belongs to one walk, so a label that fails in both languages or at several text sizes is
    // reported for each.
    std::set<std::string> reported;
};

}  // namespace

// Looks only for the presence of both language files and both fonts, not at their contents.
bool HoldsScreens(const std::string& dataDir) {
    for (const char* file :
         {"lang_en.json", "lang_fr.json", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"})
        if (!std::filesystem::exists(std::filesystem::path(dataDir) / file)) return false;
    return true;
}

void ValidateScreenTexts(const std::string& dataDir, std::vector<std::string>& problems,
                         const std::string& language) {
    engine::Paths::Configure(dataDir, std::filesystem::temp_directory_path().string());
    if (engine::MeasureTextWidth("x", {false, 32}) <= 0.0f) {
        problems.push_back(dataDir + "/fonts: cannot measure the screens' labels");
        return;
    }
    // Every text size the options offer: a larger one must never push a label out. The sizes
    // drawn at 100 % are measured first, for the largest size to be compared with.
    DrawnSizes sizesAt100;
    for (const int textSize : ui::TEXT_SIZES)
        for (const char* walked : {"en", "fr"})
            if (language.empty() || language == walked)
                ScreenWalk(dataDir, walked, textSize, sizesAt100, problems).Run();
}

}  // namespace validate
