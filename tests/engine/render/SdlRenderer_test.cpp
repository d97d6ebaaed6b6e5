// The SDL renderer offscreen: a sample canvas drawn letterboxed and checked pixel by pixel, still
// frames that are not drawn again, and missing pictures that only log.

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SdlPlatform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrailCanvas.h"
#include "engine/ui/TrailRenderer.h"
#include "support/TempDir.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color BLUE{0x21, 0x96, 0xF3, 0xFF};
constexpr Color GREEN{0x4C, 0xAF, 0x50, 0xFF};
constexpr Color WHITE{0xFF, 0xFF, 0xFF, 0xFF};

// A 600 x 800 offscreen window (the 720 x 1280 canvas shows 450 px wide, with bars of 75 px at the
// sides) over a data folder holding the fonts and a few pictures.
class OffscreenCanvas : public ::testing::Test {
protected:
    // The order matters: the data folder is filled and the paths set before the platform and the
    // application start, and the canvas is made last, in the application's scene.
    void SetUp() override {
        std::filesystem::create_directories(data.File("fonts"));
        std::filesystem::create_directories(data.File("sprites"));
        for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            std::filesystem::copy_file(std::string(TAVRIN_DATA_DIR) + "/fonts/" + font,
                                       data.File("fonts/") + font);
        std::ofstream(data.File("sprites/dot.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#f44336"/></svg>)";
        // White, so the colour set on an image shows unaltered when it tints the picture; dot.svg
        // brings its own red.
        std::ofstream(data.File("sprites/disc.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)";
        std::ofstream(data.File("sprites/broken.png")) << "not a picture";
        engine::Paths::Configure(data.path(), saves.path());

        // Pixels are checked against the software renderer (others differ slightly), and its frames
        // are not handed to OpenGL to be shown: the GL driver's allocations read as leaks under the
        // sanitizers.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        options.headless = true;
        options.fixedDeltaTime = 1.0f / 30.0f;
        options.dataDir = data.path();
        options.windowWidth = 600;
        options.windowHeight = 800;
        std::string error;
        // Created after the hints, since SDL reads the render driver hint when a renderer is made.
        platform = engine::SdlPlatform::Create(options, error);
        ASSERT_TRUE(platform) << error;
        app = std::make_unique<engine::Application>(*platform, options);
        canvas = &scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    engine::Scene& scene() { return app->runtime().scene; }
    // The cast is unchecked and holds as long as this platform's renderer is the SDL one; capture,
    // statistics and Invalidate are called through it.
    engine::SdlRenderer& renderer() {
        return static_cast<engine::SdlRenderer&>(*platform->renderer());
    }

    // Position is the offset of the image's centre from the canvas centre, y up: {0, 300} puts it
    // at canvas point (360, 940), since the centre is (360, 640).
    engine::Image& AddImage(const std::string& name, Vec2 position, Vec2 size, Color color) {
        GameObject& object = canvas->CreateChild(name);
        object.rectTransform().anchoredPosition = position;
        object.rectTransform().sizeDelta = size;
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        return image;
    }

    // Draws one frame into a PNG file and reads it back.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Shot() {
        const std::string file = saves.File("shot.png");
        // The request has to come before Step, which draws the frame to be captured.
        renderer().CaptureNextFrame(file);
        app->Step();
        EXPECT_EQ(renderer().LastCaptureError(), "");
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // RGBA32 is red, green, blue, alpha in memory order on any machine, which is what Pixel
        // reads. A failed load gives a null surface, so callers check the result before using it.
        SDL_Surface* rgba =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return {rgba, SDL_FreeSurface};
    }

    // The next frame as drawn where it changed, against the same frame drawn in full: the number
    // of pixels that differ (-1 when a shot fails).
    int PixelsUnlikeAFullFrame() {
        // This shot comes first, while the last change is still new to the renderer. Invalidate
        // then makes the second frame a full one, so a difference means the partial drawing missed
        // or spoiled something.
        const auto inPart = Shot();
        renderer().Invalidate();
        const auto inFull = Shot();
        if (!inPart || !inFull) return -1;
        int different = 0;
        for (int y = 0; y < inFull->h; ++y)
            for (int x = 0; x < inFull->w; ++x)
                different += !(Pixel(inPart.get(), x, y) == Pixel(inFull.get(), x, y));
        return different;
    }

    // The pixel under a canvas point (canvas y up, from the bottom-left corner).
    static Color At(SDL_Surface* s, Vec2 canvasPoint) {
        // The scale is 800 / 1280 = 0.625 and the left bar 75 px wide. Canvas point (360, 940)
        // gives x = 75 + 225 = 300 and y = 340 * 0.625 = 212.5, cut to 212.
        const int x = static_cast<int>(75.0f + canvasPoint.x * 0.625f);
        const int y = static_cast<int>((1280.0f - canvasPoint.y) * 0.625f);
        return Pixel(s, x, y);
    }
    static Color Pixel(SDL_Surface* s, int x, int y) {
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel. The
        // caller must keep x and y inside the surface.
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t{y} * s->pitch +
                        std::ptrdiff_t{4} * x;
        return {p[0], p[1], p[2], p[3]};
    }

    testing_support::TempDir data;
    testing_support::TempDir saves;
    engine::AppOptions options;
    // Destroyed in reverse order: the application goes before the platform it was given by
    // reference, and the temporary folders go last.
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::Application> app;
    // Belongs to the scene, so it is valid as long as app is.
    GameObject* canvas = nullptr;
};

// Compares red, green and blue, each within the tolerance; alpha is left out.
MATCHER_P2(IsNear, expected, tolerance, "") {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    *result_listener << "the colour is " << arg.ToHex();
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b);
}

TEST_F(OffscreenCanvas, DrawsASampleCanvasInTreeOrderLetterboxedInTheWindow) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    AddImage("Card", {0, 300}, {400, 300}, WHITE).cornerRadius = 40.0f;
    AddImage("Dot", {-200, -100}, {200, 200}, WHITE).sprite = "sprites/dot.svg";
    engine::Image& disk = AddImage("Disk", {200, -100}, {200, 200}, GREEN);
    disk.sprite = "sprites/disc.svg";
    disk.fillMethod = engine::FillMethod::Radial360;
    disk.fillOrigin = engine::FillOrigin::Top;
    // A quarter filled from the top runs clockwise and covers the upper right: the check at (610,
    // 590) lies up and right of the disk's centre (560, 540).
    disk.fillAmount = 0.25f;
    engine::Image& bar = AddImage("Bar", {0, 560}, {600, 40}, WHITE);
    auto& gradient = bar.gameObject().AddComponent<engine::Gradient>();
    gradient.color1 = {255, 0, 0, 255};
    gradient.color2 = {0, 0, 255, 255};
    // At angle 0 the gradient runs left to right, from color1 to color2.
    gradient.angle = 0.0f;
    AddImage("Disabled", {0, -550}, {200, 100}, WHITE)
        .gameObject()
        .AddComponent<engine::Button>()
        .interactable = false;
    // A disabled round icon button that dims its icon, not its background.
    engine::Image& iconButton = AddImage("IconButton", {-250, -550}, {100, 100}, WHITE);
    GameObject& icon = iconButton.gameObject().CreateChild("Icon");
    icon.rectTransform().sizeDelta = {60, 60};
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.color = GREEN;
    auto& iconButtonButton = iconButton.gameObject().AddComponent<engine::Button>();
    iconButtonButton.interactable = false;
    iconButtonButton.targetGraphic = &iconImage;
    // Alpha 0 makes the disabled icon vanish, so a white pixel at the icon's centre proves that
    // the tint reached the icon and not the button's background.
    iconButtonButton.disabledColor = {255, 255, 255, 0};
    GameObject& labelObject = canvas->CreateChild("Label");
    labelObject.rectTransform().anchoredPosition = {0, -400};
    labelObject.rectTransform().sizeDelta = {600, 100};
    auto& label = labelObject.AddComponent<engine::Text>();
    label.Set("Tavrin <color=#4CAF50>quiz</color>");
    label.fontSize = 64.0f;

    auto shot = Shot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 600);
    ASSERT_EQ(shot->h, 800);
    ASSERT_EQ(renderer().DriverName(), "software");
    SDL_Surface* s = shot.get();
    EXPECT_THAT(Pixel(s, 10, 400), IsNear(Color{0x26, 0x32, 0x38, 0xFF}, 0))
        << "bar beside the canvas";
    EXPECT_THAT(At(s, {60, 100}), IsNear(BLUE, 2));
    EXPECT_THAT(At(s, {360, 940}), IsNear(WHITE, 2)) << "card";
    // The card spans x 160 to 560 and y 790 to 1090. This point is 5 units inside the left edge,
    // at mid-height, where the rounding does not reach.
    EXPECT_THAT(At(s, {165, 940}), IsNear(WHITE, 2)) << "card's straight edge";
    // 4 units in from both edges. The corner's circle has its centre at (200, 1050) and radius 40;
    // the point is about 51 away, so the background shows.
    EXPECT_THAT(At(s, {164, 1086}), IsNear(BLUE, 12)) << "card's rounded corner";
    EXPECT_THAT(At(s, {160, 540}), IsNear(Color{0xF4, 0x43, 0x36, 0xFF}, 6)) << "picture";
    // 92 units off the centre (160, 540) both ways, about 130 away against a radius of 100, but
    // still inside the image's square.
    EXPECT_THAT(At(s, {68, 448}), IsNear(BLUE, 12)) << "outside the round picture";
    EXPECT_THAT(At(s, {610, 590}), IsNear(GREEN, 2)) << "the quarter the disk fills";
    EXPECT_THAT(At(s, {650, 630}), IsNear(BLUE, 2)) << "that quarter's corner, outside the disk";
    EXPECT_THAT(At(s, {510, 590}), IsNear(BLUE, 2)) << "a quarter it does not";
    EXPECT_THAT(At(s, {610, 490}), IsNear(BLUE, 2)) << "another";
    // The bar spans x 60 to 660, so these points lie 10 units in from its ends, where the colours
    // are nearly pure.
    const Color left = At(s, {70, 1200});
    const Color right = At(s, {650, 1200});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 40);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 40);
    // White tinted by the disabled colour (200, 200, 200, 128) over the blue.
    EXPECT_THAT(At(s, {360, 90}), IsNear(Color{117, 175, 221, 255}, 6)) << "disabled button";
    EXPECT_THAT(At(s, {110, 90}), IsNear(WHITE, 2)) << "a disabled button's icon, faded away";
    EXPECT_THAT(At(s, {65, 90}), IsNear(WHITE, 2)) << "its background, untouched";

    // The label's rectangle, canvas (60..660, 190..290), in pixels.
    int white = 0, green = 0;
    // y runs from (1280 - 290) * 0.625 = 618.75 to (1280 - 190) * 0.625 = 681.25, and x from 75 +
    // 37.5 = 112.5 to 487.5.
    for (int y = 618; y < 681; ++y) {
        for (int x = 113; x < 487; ++x) {
            const Color c = Pixel(s, x, y);
            // The thresholds take in solid letter pixels; edge pixels blended halfway with the
            // blue fall in neither group.
            if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
            if (c.r < 90 && c.g > 160 && c.b < 100) ++green;
        }
    }
    EXPECT_GT(white, 300) << "the label's white letters";
    EXPECT_GT(green, 200) << "its green word";
}

TEST_F(OffscreenCanvas, TheBarsBesideTheCanvasShowItsBarColoursFromTopToBottom) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    auto& root = *canvas->GetComponent<engine::Canvas>();
    root.barsTop = root.barsBottom = BLUE;
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_THAT(Pixel(shot.get(), 10, 400), IsNear(BLUE, 0));
    EXPECT_THAT(Pixel(shot.get(), 590, 10), IsNear(BLUE, 0));

    // A new colour redraws the bars even when the canvas looks the same.
    root.barsTop = {255, 0, 0, 255};
    root.barsBottom = {0, 0, 255, 255};
    shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_THAT(Pixel(shot.get(), 10, 1), IsNear(Color{255, 0, 0, 255}, 4));
    EXPECT_THAT(Pixel(shot.get(), 590, 798), IsNear(Color{0, 0, 255, 255}, 4));
    // Row 400 of 800 is halfway down, so red and blue meet at 255 / 2, about 128 each.
    EXPECT_THAT(Pixel(shot.get(), 10, 400), IsNear(Color{128, 0, 128, 255}, 4));
}

// A screen's opaque fade hides everything under it (which is then left undrawn) until it starts to
// clear; a canvas with nothing over parts of it shows the bars' top colour there, the same in a
// full frame and in one drawn where it changed.
TEST_F(OffscreenCanvas, APictureOverTheWholeCanvasHidesWhatLiesUnderItOnlyWhileOpaque) {
    AddImage("Card", {0, 0}, {400, 300}, WHITE);
    engine::Image& cover = AddImage("Cover", {}, {720, 1280}, WHITE);
    auto& gradient = cover.gameObject().AddComponent<engine::Gradient>();
    gradient.color1 = {255, 0, 0, 255};
    gradient.color2 = {0, 0, 255, 255};
    auto shot = Shot();
    ASSERT_TRUE(shot);
    // Halfway down the cover's gradient red and blue are equal. White here would mean the card had
    // been drawn over the cover.
    EXPECT_THAT(At(shot.get(), {360, 640}), IsNear(Color{128, 0, 128, 255}, 4)) << "the card";
    EXPECT_THAT(Pixel(shot.get(), 10, 400), IsNear(Color{0x26, 0x32, 0x38, 0xFF}, 0))
        << "the bar beside the canvas";

    cover.color.a = 128;
    // Called right after the change, so the first frame it takes is the one that the new alpha
    // alters.
    EXPECT_EQ(PixelsUnlikeAFullFrame(), 0) << "pixels that differ from a frame drawn in full";
    shot = Shot();
    ASSERT_TRUE(shot);
    // At alpha 128 the cover's (128, 0, 128) counts for about half over the white card: 64 + 127 =
    // 191 for red and blue, and 127 for green.
    EXPECT_THAT(At(shot.get(), {360, 640}), IsNear(Color{191, 127, 191, 255}, 4))
        << "the card through the cover";
    // No card lies here, so the cover blends with the bars' top colour (38, 50, 56): red is 64 +
    // 19 = 83, green 25, blue 64 + 28 = 92.
    EXPECT_THAT(At(shot.get(), {60, 640}), IsNear(Color{83, 25, 92, 255}, 4))
        << "the bars' top colour through the cover";
}

TEST_F(OffscreenCanvas, AnAlphaGroupFadesEverythingUnderItAndHidesItAtZero) {
    AddImage("Background", {}, {720, 1280}, WHITE);
    engine::Image& card = AddImage("Card", {0, 200}, {400, 400}, GREEN);
    card.gameObject().AddComponent<engine::AlphaGroup>().alpha = 0.5f;
    GameObject& inner = card.gameObject().CreateChild("Inner");
    // Puts the child at y 440 to 640, just below the card, so it is seen over white rather than
    // over its parent.
    inner.rectTransform().anchoredPosition = {0, -300};
    inner.rectTransform().sizeDelta = {200, 200};
    inner.AddComponent<engine::Image>().color = BLUE;
    engine::Image& hidden = AddImage("Hidden", {0, -400}, {200, 200}, BLUE);
    hidden.gameObject().AddComponent<engine::AlphaGroup>().alpha = 0.0f;

    auto shot = Shot();
    ASSERT_TRUE(shot);
    // The expected colour of a picture at alpha 0.5 over the white background.
    const auto half = [](Color c) { return Color::Lerp(WHITE, c, 0.5f); };
    EXPECT_THAT(At(shot.get(), {360, 840}), IsNear(half(GREEN), 3));
    EXPECT_THAT(At(shot.get(), {360, 540}), IsNear(half(BLUE), 3)) << "a child fades with it";
    EXPECT_THAT(At(shot.get(), {360, 240}), IsNear(WHITE, 0)) << "faded out";
}

TEST_F(OffscreenCanvas, AFrameThatLooksLikeTheOneOnScreenIsNotDrawnAndMakesNoTexture) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    engine::Image& dot = AddImage("Dot", {0, 0}, {200, 200}, WHITE);
    dot.sprite = "sprites/dot.svg";
    GameObject& labelObject = canvas->CreateChild("Label");
    auto& label = labelObject.AddComponent<engine::Text>();
    label.Set("Ready");
    // The first frame has nothing on screen to match, so it is drawn and makes the textures; the
    // counts after it are the baseline.
    app->Step();
    const engine::RenderStats warm = renderer().stats();
    EXPECT_EQ(warm.framesDrawn, 1u);

    for (int i = 0; i < 10; ++i) app->Step();
    EXPECT_EQ(renderer().stats().framesDrawn, warm.framesDrawn);
    EXPECT_EQ(renderer().stats().framesSkipped, warm.framesSkipped + 10);
    EXPECT_EQ(renderer().stats().texturesCreated, warm.texturesCreated);

    // Any visible change is drawn: a move, a colour, a fade, a new text.
    const auto drawnAfter = [&](auto change) {
        const std::uint64_t before = renderer().stats().framesDrawn;
        change();
        // The first step shows the change and the second has nothing new, so a result of 1 also
        // proves that drawing stops again.
        app->Step();
        app->Step();
        return renderer().stats().framesDrawn - before;
    };
    EXPECT_EQ(drawnAfter([&] { dot.rectTransform().anchoredPosition.x += 10.0f; }), 1u);
    EXPECT_EQ(drawnAfter([&] { dot.color = GREEN; }), 1u);
    EXPECT_EQ(drawnAfter([&] { label.color.a = 100; }), 1u);
    EXPECT_EQ(drawnAfter([&] { dot.gameObject().SetActive(false); }), 1u);
    const std::uint64_t textures = renderer().stats().texturesCreated;
    EXPECT_EQ(drawnAfter([&] { label.Set("Go"); }), 1u);
    EXPECT_EQ(renderer().stats().texturesCreated, textures + 1);
    // Going back to what was shown before finds the texture still cached.
    EXPECT_EQ(drawnAfter([&] { label.Set("Ready"); }), 1u);
    EXPECT_EQ(renderer().stats().texturesCreated, textures + 1);
    // Setting the text it shows again changes nothing on screen.
    EXPECT_EQ(drawnAfter([&] { label.Set("Ready"); }), 0u);
    EXPECT_EQ(renderer().stats().texturesCreated, textures + 1);

    // A screenshot is always drawn.
    const std::uint64_t before = renderer().stats().framesDrawn;
    ASSERT_TRUE(Shot());
    EXPECT_EQ(renderer().stats().framesDrawn, before + 1);
}

// Whatever a data file names, the picture is read from a file inside the data folder or not at
// all: its cell stays empty and one line says why.
TEST_F(OffscreenCanvas, AMissingDamagedOrOutOfBoundsPictureLogsOnceAndDrawsNothing) {
    // A folder named like a picture: it exists, yet there is no file to read.
    std::filesystem::create_directories(data.File("sprites/folder.svg"));
    // The link lies inside the data folder but leads out of it, to a device that never ends;
    // reading it to the end would hang.
    std::filesystem::create_symlink("/dev/zero", data.File("sprites/zero.png"));
    const char* const pictures[] = {
        "sprites/missing.svg",       "sprites/broken.png", "sprites/folder.svg",
        "../../../../../etc/passwd", "/etc/passwd",        "sprites/zero.png",
        "sprites/../../outside.svg"};
    std::vector<std::string> errors;
    const engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            // The line is a view, so its text is copied into a string to last past the call.
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    AddImage("Background", {}, {720, 1280}, BLUE);
    float y = -600.0f;
    for (const char* picture : pictures) {
        AddImage(picture, {0, y}, {100, 100}, WHITE).sprite = picture;
        // Rows land at canvas y 40, 200, 360 and so on up to 1000 (640 - 600 + 160 * row), the
        // points checked at the end.
        y += 160.0f;
    }
    // Three steps and the shot make four chances to log, while one line per picture is expected.
    for (int i = 0; i < 3; ++i) app->Step();
    auto shot = Shot();
    // Put back before any assertion can leave the test, because the sink holds a reference to the
    // local errors list.
    engine::Log::SetSink(previous);

    // Also guards the loop, which indexes errors by picture and expects them in the order the
    // images were added.
    ASSERT_EQ(errors.size(), std::size(pictures));
    for (std::size_t i = 0; i < std::size(pictures); ++i)
        EXPECT_NE(errors[i].find(pictures[i]), std::string::npos) << errors[i];
    ASSERT_TRUE(shot);
    for (int row = 0; row < static_cast<int>(std::size(pictures)); ++row)
        EXPECT_THAT(At(shot.get(), {360.0f, 40.0f + 160.0f * static_cast<float>(row)}),
                    IsNear(BLUE, 0))
            << pictures[row];
}

TEST_F(OffscreenCanvas, TexturesNoFrameUsesAnyMoreAreDroppedWhileThoseInUseStay) {
    GameObject& counterObject = canvas->CreateChild("Counter");
    auto& counter = counterObject.AddComponent<engine::Text>();
    GameObject& titleObject = canvas->CreateChild("Title");
    titleObject.rectTransform().anchoredPosition = {0, 300};
    // Shown throughout, so its texture must outlast the clearing of old ones; made anew, it would
    // upset the exact counts below.
    titleObject.AddComponent<engine::Text>().Set("Score");
    counter.Set("0");
    app->Step();
    const std::uint64_t start = renderer().stats().texturesCreated;

    // A counting label makes a texture for each new number; the title's is made once.
    for (int i = 1; i <= 300; ++i) {
        counter.Set(std::to_string(i));
        app->Step();
    }
    EXPECT_EQ(renderer().stats().texturesCreated, start + 300);
    counter.Set("300");
    app->Step();
    EXPECT_EQ(renderer().stats().texturesCreated, start + 300)
        << "the number on screen is still cached";
    // The number 0 was last on screen in the first frame, more than 300 steps ago, so it needs a
    // new texture: start + 300 becomes start + 301.
    counter.Set("0");
    app->Step();
    EXPECT_EQ(renderer().stats().texturesCreated, start + 301)
        << "a number unused for 300 frames was dropped";
}

TEST_F(OffscreenCanvas, TrailsAreDrawnWithoutGapsGrowAndGoWithTheirObjects) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    GameObject& pad = canvas->CreateChild("Pad");
    pad.rectTransform().Stretch();
    pad.AddComponent<engine::TrailCanvas>();
    GameObject& stroke = pad.CreateChild("Stroke");
    auto& trail = stroke.AddComponent<engine::TrailRenderer>();
    trail.width = 20.0f;
    trail.color = WHITE;
    // Trail points count from the pad's centre, so the line runs from canvas (60, 640) to (660,
    // 640). At width 20 its round end reaches x = 50, which leaves x = 40 blue.
    trail.MoveTo({-300, 0});
    trail.MoveTo({300, 0});  // one long jump between two frames

    auto shot = Shot();
    ASSERT_TRUE(shot);
    for (const float x : {60.0f, 200.0f, 360.0f, 520.0f, 660.0f})
        EXPECT_THAT(At(shot.get(), {x, 640}), IsNear(WHITE, 8)) << x;
    EXPECT_THAT(At(shot.get(), {360, 680}), IsNear(BLUE, 2)) << "beside the line";
    EXPECT_THAT(At(shot.get(), {40, 640}), IsNear(BLUE, 2)) << "past its round end";

    // Standing still, the line goes into the canvas's picture; then nothing is drawn again.
    shot = Shot();
    EXPECT_THAT(At(shot.get(), {360, 640}), IsNear(WHITE, 8)) << "settled into the picture";
    const std::uint64_t skipped = renderer().stats().framesSkipped;
    app->Step();
    EXPECT_EQ(renderer().stats().framesSkipped, skipped + 1) << "a still pad";

    trail.MoveTo({300, 300});
    shot = Shot();
    // The new part climbs from (660, 640) to (660, 940); y = 790 is its middle.
    EXPECT_THAT(At(shot.get(), {660, 790}), IsNear(WHITE, 8)) << "the part drawn since";
    EXPECT_THAT(At(shot.get(), {360, 640}), IsNear(WHITE, 8)) << "the part drawn before";

    scene().Destroy(stroke);
    app->Step();
    shot = Shot();
    EXPECT_THAT(At(shot.get(), {360, 640}), IsNear(BLUE, 2)) << "gone with its object";
}

TEST_F(OffscreenCanvas, ATurningPictureWithItsLabelsIsDrawnFromTheSameTexturesEveryFrame) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    engine::Image& wheel = AddImage("Wheel", {0, 0}, {500, 500}, WHITE);
    wheel.sprite = "sprites/dot.svg";
    GameObject& labelObject = wheel.gameObject().CreateChild("Label");
    labelObject.rectTransform().anchoredPosition = {0, 180};
    labelObject.rectTransform().rotation = 30.0f;
    labelObject.AddComponent<engine::Text>().Set("500");
    app->Step();
    const engine::RenderStats warm = renderer().stats();

    for (int i = 1; i <= 60; ++i) {
        // 37 and 360 share no factor, so the 60 angles all differ and none is a full turn: each
        // frame changes, and a texture made per angle would show in the count.
        wheel.rectTransform().rotation = -37.0f * static_cast<float>(i);
        app->Step();
    }
    EXPECT_EQ(renderer().stats().framesDrawn, warm.framesDrawn + 60);
    EXPECT_EQ(renderer().stats().texturesCreated, warm.texturesCreated);
}

TEST_F(OffscreenCanvas, OnlyWhatChangedIsDrawnAgainAndLooksAsIfAllWere) {
    engine::Image& background = AddImage("Background", {}, {720, 1280}, WHITE);
    auto& gradient = background.gameObject().AddComponent<engine::Gradient>();
    gradient.color1 = BLUE;
    gradient.color2 = GREEN;
    gradient.angle = 90.0f;
    AddImage("Card", {0, 300}, {400, 300}, WHITE).cornerRadius = 40.0f;
    engine::Image& dot = AddImage("Dot", {-200, -100}, {170, 170}, WHITE);
    dot.sprite = "sprites/dot.svg";
    engine::Image& disk = AddImage("Disk", {200, -100}, {200, 200}, GREEN);
    disk.sprite = "sprites/disc.svg";
    disk.fillMethod = engine::FillMethod::Radial360;
    disk.fillOrigin = engine::FillOrigin::Top;
    disk.fillAmount = 1.0f;
    GameObject& labelObject = canvas->CreateChild("Label");
    labelObject.rectTransform().anchoredPosition = {0, -400};
    labelObject.rectTransform().sizeDelta = {600, 100};
    auto& label = labelObject.AddComponent<engine::Text>();
    label.Set("60");
    label.fontSize = 64.0f;
    app->Step();

    const std::uint64_t partly = renderer().stats().framesPartlyDrawn;
    for (int i = 0; i < 20; ++i) {
        // Goes from 1 to about 0.4 in twenty steps, so the disk changes each time and is never
        // empty.
        disk.fillAmount -= 0.03f;
        // 3.7 units are 2.3125 px, so the dot's edges fall between pixels and the changed area has
        // to take in the pixels they partly cover.
        dot.rectTransform().anchoredPosition.x += 3.7f;
        if (i == 10) label.Set("59");
        app->Step();
    }
    EXPECT_EQ(renderer().stats().framesPartlyDrawn, partly + 20);
    EXPECT_EQ(PixelsUnlikeAFullFrame(), 0) << "pixels that differ from a frame drawn in full";
}

// Drawing on the pad while a level's timer turns under it: the growing stroke and the timer are
// drawn again apart, a small part of the window, and the picture is the one a full frame draws.
TEST_F(OffscreenCanvas, AStrokeGrowingOverATurningTimerIsDrawnAgainOnlyWhereEitherChanged) {
    AddImage("Background", {}, {720, 1280}, BLUE);
    engine::Image& disk = AddImage("Timer", {-250, 550}, {120, 120}, GREEN);
    disk.sprite = "sprites/disc.svg";
    disk.fillMethod = engine::FillMethod::Radial360;
    disk.fillAmount = 1.0f;
    GameObject& pad = canvas->CreateChild("Pad");
    pad.rectTransform().Stretch();
    pad.AddComponent<engine::TrailCanvas>();
    auto& trail = pad.CreateChild("Stroke").AddComponent<engine::TrailRenderer>();
    trail.width = 12.0f;
    trail.color = WHITE;
    trail.MoveTo({-300, -500});
    app->Step();

    // A copy, because the counters go on rising while the stroke is drawn.
    const engine::RenderStats before = renderer().stats();
    constexpr int FRAMES = 400;  // past the points a growing stroke keeps out of the picture
    for (int i = 1; i <= FRAMES; ++i) {
        // After 400 steps the timer is down to 1 - 0.8 = 0.2, so it still changes in the last
        // frame.
        disk.fillAmount = 1.0f - 0.002f * static_cast<float>(i);
        // The stroke runs from canvas (60, 140) to (660, 340), near the bottom, while the timer
        // sits around (110, 1190) at the top.
        trail.MoveTo(
            {-300.0f + 1.5f * static_cast<float>(i), -500.0f + 0.5f * static_cast<float>(i)});
        app->Step();
    }
    const engine::RenderStats& after = renderer().stats();
    EXPECT_EQ(after.framesPartlyDrawn, before.framesPartlyDrawn + FRAMES);
    const double share =
        static_cast<double>(after.pixelsDrawn - before.pixelsDrawn) / (600.0 * 800.0 * FRAMES);
    // 5% of 480000 px is 24000 px a frame. The timer's whole square is 75 x 75 = 5625 px, so the
    // limit leaves room for both changes but not for large redraws.
    EXPECT_LT(share, 0.05) << "of the window drawn again each frame";

    EXPECT_EQ(PixelsUnlikeAFullFrame(), 0) << "pixels that differ from a frame drawn in full";
}

// High contrast: a mid-tone band under a label is darkened until its white text reads at 7:1, a
// pale label on the screen's background is darkened until it does, and a colour with no label on
// it (a tile of a colour question) stays as it is.
TEST_F(OffscreenCanvas, HighContrastDarkensBackdropsUnderLabelsAndPaleLabelsButNoOtherColour) {
    constexpr Color SKY{0x03, 0xA9, 0xF4, 0xFF};   // white reads on it at 2.8:1
    constexpr Color PALE{0x90, 0xA4, 0xAE, 0xFF};  // 2.6:1 on white
    AddImage("Background", {}, {720, 1280}, WHITE);
    engine::Image& band = AddImage("Header", {0, 500}, {720, 200}, SKY);
    const auto addLabel = [](GameObject& parent, Color color) {
        GameObject& object = parent.CreateChild("Label");
        object.rectTransform().sizeDelta = {600, 100};
        auto& label = object.AddComponent<engine::Text>();
        label.Set("Tavrin");
        label.fontSize = 64.0f;
        label.bold = true;
        label.color = color;
    };
    addLabel(band.gameObject(), WHITE);
    AddImage("Tile", {-200, -300}, {200, 200}, SKY);
    // Has no picture of its own, so the label under it is read against the white background.
    GameObject& paleLabel = canvas->CreateChild("Pale");
    paleLabel.rectTransform().anchoredPosition = {0, 0};
    paleLabel.rectTransform().sizeDelta = {600, 100};
    addLabel(paleLabel, PALE);

    // The darkest pixel of the pale label's rectangle, canvas (60..660, 590..690).
    const auto darkestOfThePaleLabel = [](SDL_Surface* s) {
        // Starts at white, the lightest colour, so if no text is drawn the contrast comes out as 1
        // and the check fails.
        Color darkest = WHITE;
        for (int y = 388; y < 431; ++y)
            for (int x = 113; x < 487; ++x)
                if (const Color c = Pixel(s, x, y);
                    c.r + c.g + c.b < darkest.r + darkest.g + darkest.b)
                    darkest = c;
        return darkest;
    };
    auto plain = Shot();
    ASSERT_TRUE(plain);
    // The band covers y 1040 to 1240 and its label x 60 to 660, so (20, 1130) shows the band
    // without letters.
    EXPECT_THAT(At(plain.get(), {20, 1130}), IsNear(SKY, 2)) << "off: the band keeps its colour";
    EXPECT_THAT(darkestOfThePaleLabel(plain.get()), IsNear(PALE, 8));

    engine::SetReadingAids({1.0f, true});
    auto contrasted = Shot();
    // Reset at once, before an assertion can end the test: the setting is shared and would reach
    // later tests.
    engine::SetReadingAids({});
    ASSERT_TRUE(contrasted);
    SDL_Surface* s = contrasted.get();
    const Color bandSeen = At(s, {20, 1130});
    EXPECT_GE(Color::ContrastRatio(bandSeen, WHITE), 7.0) << bandSeen.ToHex();
    // Darkening to plain black or grey would pass the ratio too; blue above red shows that the hue
    // is kept.
    EXPECT_GT(bandSeen.b, bandSeen.r) << "still blue: " << bandSeen.ToHex();
    EXPECT_GE(Color::ContrastRatio(darkestOfThePaleLabel(s), WHITE), 7.0)
        << darkestOfThePaleLabel(s).ToHex();
    EXPECT_THAT(At(s, {160, 340}), IsNear(SKY, 2)) << "the tile carries no label";
}

}  // namespace
