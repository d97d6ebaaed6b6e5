#include "engine/app/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/app/AppOptions.h"
#include "engine/app/RenderPath.h"
#include "engine/app/WindowFit.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// The GL driver loaded for a window keeps some allocations for the life of the process and is
// unloaded before a leak check could name it; leak-checked builds ignore what it allocates.
struct DriverAllocationsIgnored {
#if defined(__SANITIZE_ADDRESS__)
    // Disabling is counted per thread and has to be paired with enabling. Tying the pair to an
    // object's lifetime keeps it balanced on each early return of the function that holds it.
    DriverAllocationsIgnored() {
        __lsan_disable();
    }
    ~DriverAllocationsIgnored() {
        __lsan_enable();
    }
#endif
};

constexpr const char* NO_DISPLAY =
    "No display found: set DISPLAY or WAYLAND_DISPLAY, or use --headless";

// Without a reachable X11 or Wayland server SDL falls back to a driver that shows nothing; a run
// that asked for a window must not go on unseen. Naming the driver in SDL_VIDEODRIVER is asking.
bool WindowWouldBeUnseen(const AppOptions& options) {
    if (options.headless || SDL_getenv("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// The usable area of the first display (the screen less its panels), when the default window
// is to fit in it.
std::optional<ScreenArea> AreaToFit(const AppOptions& options) {
    SDL_Rect usable{};
    if (options.headless || options.windowSizeChosen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::nullopt;
    return ScreenArea{usable.x, usable.y, usable.w, usable.h};
}

// Hidden until the renderer has its first frame ready, so the window never shows up black.
SDL_Window* OpenWindow(const AppOptions& options, const std::optional<ScreenArea>& areaToFit,
                       Uint32 extraFlags) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | extraFlags;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    ScreenArea place{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                     static_cast<int>(SDL_WINDOWPOS_CENTERED), options.windowWidth,
                     options.windowHeight};
    // The frame is not known before the window maps: it is allowed for once it is shown.
    if (areaToFit) place = FitWindow(*areaToFit, options.windowWidth, options.windowHeight);
    return SDL_CreateWindow(options.appName.c_str(), place.x, place.y, place.width, place.height,
                            flags);
}

// The GL_RENDERER string of a throwaway context; nothing when GL cannot start.
std::optional<std::string> GlRendererName(SDL_Window* window) {
    // Creating the context also makes it current, which glGetString needs. The window must have
    // been opened with the OpenGL flag.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return std::nullopt;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // Fetched at run time through SDL, so this file needs neither a GL header nor a link to the GL
    // library. A missing function or a null string gives nothing, just like a missing context.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    std::optional<std::string> result;
    // Copied before the context goes, because the characters belong to GL.
    if (name) result = reinterpret_cast<const char*>(name);
    SDL_GL_DeleteContext(context);
    return result;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, const RenderPath& path) {
    const auto software = [window] {
        // Copying each software frame through a GL texture would cost more than it saves.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    };
    if (path.kind == RenderPath::Kind::Software) return software();
    // A named driver is SDL's own choice: the hint it reads names it.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, path.kind == RenderPath::Kind::Accelerated ? SDL_RENDERER_ACCELERATED : 0);
    if (renderer) return renderer;
    // SDL's error text is read here, before the software attempt can replace it. The caller sees
    // null only if software drawing fails as well.
    Log::Warning("No ", path.kind == RenderPath::Kind::Named ? path.driver : "accelerated",
                 " renderer (", SDL_GetError(), "): drawing in software");
    return software();
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const AppOptions& options, std::string& error) {
    // The game installs its own handling of the quit signals so the quit hooks run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.headless) {
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    if (WindowWouldBeUnseen(options)) {
        error = NO_DISPLAY;
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->areaToFit = AreaToFit(options);
    platform->defaultWidth = options.windowWidth;
    platform->defaultHeight = options.windowHeight;
    RenderPathFacts facts;
    facts.headless = options.headless;
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.renderDriverHint = hint;
    facts.noGpu = NoGpuForGl();
#if defined(__linux__) || defined(__FreeBSD__)
    // SDL's accelerated renderer here is GL: ask the GL driver what it runs on.
    facts.glRenderer = [&platform, &options] {
        platform->window = OpenWindow(options, platform->areaToFit, SDL_WINDOW_OPENGL);
        return platform->window ? GlRendererName(platform->window) : std::nullopt;
    };
#endif
    const RenderPath path = ChooseRenderPath(facts);
    if (!platform->window)
        platform->window =
            OpenWindow(options, platform->areaToFit, path.needsGl() ? SDL_WINDOW_OPENGL : 0);
    if (!platform->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (options.minWindowWidth > 0 && options.minWindowHeight > 0) {
        platform->minWidth = options.minWindowWidth;
        platform->minHeight = options.minWindowHeight;
        platform->KeepMinimumSize();
    }
    platform->sdlRenderer = OpenRenderer(platform->window, path);
    if (!platform->sdlRenderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    platform->UpdateCanvasSize();
    platform->drawer = std::make_unique<SdlRenderer>(platform->window, platform->sdlRenderer,
                                                     options.dataDir, !options.headless);
    return platform;
}

SdlPlatform::~SdlPlatform() {
    [[maybe_unused]] const DriverAllocationsIgnored ignoreDriver;
    // The drawer was built on the renderer and the window, so it goes first, then the renderer,
    // then its window. The null checks cover a platform that Create gave up halfway.
    drawer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void SdlPlatform::KeepMinimumSize() {
    // A display too small for the smallest layout still gets a whole window: the shape is kept
    // and the picture scales down.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_SetWindowMinimumSize(window, std::min(minWidth, width), std::min(minHeight, height));
}

void SdlPlatform::FitFrameInDisplay() {
    WindowFrame frame;
    if (!areaToFit || isFullscreen() ||
        SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return;
    const ScreenArea place = FitWindow(*areaToFit, defaultWidth, defaultHeight, frame);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    if (place.x == x && place.y == y && place.width == width && place.height == height) return;
    SDL_SetWindowMinimumSize(window, std::min(minWidth, place.width),
                             std::min(minHeight, place.height));
    SDL_SetWindowSize(window, place.width, place.height);
    SDL_SetWindowPosition(window, place.x, place.y);
}

void SdlPlatform::UpdateCanvasSize() {
    // This size is in window units, the same ones mouse events use, and on a high-density screen
    // it can be smaller than the size in pixels.
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // With no area there is nothing to fit, so the canvas keeps its last value.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    // A window wider than a phone shows the canvas with bars at the sides.
    canvas = Canvas::ForWindow(windowWidth, windowHeight);
}

Vec2 SdlPlatform::WindowToCanvas(int x, int y) const {
    // The smaller ratio makes the whole canvas fit, and the rest becomes equal bars on both sides.
    // For a window of 1600 by 800 and a canvas of 400 by 800, the scale is min(4, 1) = 1 and
    // offsetX is 600. The window point (700, 50) then gives x 100 and, counted from the bottom, y
    // 750.
    const float scale = std::min(static_cast<float>(windowWidth) / canvas.x,
                                 static_cast<float>(windowHeight) / canvas.y);
    const float offsetX = (static_cast<float>(windowWidth) - canvas.x * scale) * 0.5f;
    const float offsetY = (static_cast<float>(windowHeight) - canvas.y * scale) * 0.5f;
    // Points over the bars are not clamped: they come out below 0 or beyond the canvas size.
    const float cx = (static_cast<float>(x) - offsetX) / scale;
    const float cyFromTop = (static_cast<float>(y) - offsetY) / scale;
    return {cx, canvas.y - cyFromTop};
}

namespace {
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    // Goes by the key's place on the keyboard, not by the character it types, so the digit row
    // works on layouts where digits need Shift.
    switch (key.scancode) {
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1:
            return Key::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2:
            return Key::Digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3:
            return Key::Digit3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4:
            return Key::Digit4;
        case SDL_SCANCODE_5:
        case SDL_SCANCODE_KP_5:
            return Key::Digit5;
        case SDL_SCANCODE_6:
        case SDL_SCANCODE_KP_6:
            return Key::Digit6;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // Alt+Enter gives the same key as F11, on the main Enter and the keypad one.
            return alt ? Key::Fullscreen : Key::Enter;
        case SDL_SCANCODE_TAB:
            return (key.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_F11:
            return Key::Fullscreen;
        default:
            return std::nullopt;
    }
}

void PressKey(Input& input, const SDL_Keysym& key) {
    // Back and Backspace have input calls of their own and are taken out first; named keys come
    // next, and letters are what remains. Escape shares its branch with the back button of phones.
    if (key.scancode == SDL_SCANCODE_ESCAPE || key.scancode == SDL_SCANCODE_AC_BACK) {
        input.PressBack();
    } else if (key.scancode == SDL_SCANCODE_BACKSPACE) {
        input.PressBackspace();  // the back key, or erasing on a screen that takes letters
    } else if (const std::optional<Key> pressed = KeyOf(key)) {
        input.PressKey(*pressed);
    } else if (key.sym >= SDLK_a && key.sym <= SDLK_z &&
               (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
        // Key codes follow the keyboard's layout, so an AZERTY A types an A.
        input.TypeLetter(static_cast<char>('A' + (key.sym - SDLK_a)));
    }
}
}  // namespace

void SdlPlatform::ToggleFullscreen() {
    // Desktop fullscreen keeps the screen's mode, so switching is instant and the canvas follows
    // the size-changed event.
    if (SDL_SetWindowFullscreen(window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("Cannot switch fullscreen: ", SDL_GetError());
}

bool SdlPlatform::isFullscreen() const {
    // The desktop flag contains the bit of ordinary fullscreen, so testing for any common bit is
    // true for both modes.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::PollEvents(Input& input, PlatformListener& listener) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                listener.OnQuitRequested();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                listener.OnPauseChanged(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                listener.OnPauseChanged(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        listener.OnPauseChanged(true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        // The window manager has told the frame by now: the first showing
                        // makes sure the window is whole on the display.
                        if (std::exchange(firstShowing, false)) FitFrameInDisplay();
                        [[fallthrough]];
                    case SDL_WINDOWEVENT_RESTORED:
                        listener.OnPauseChanged(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateCanvasSize();
                        listener.OnCanvasResized(canvas);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) PressKey(input, e.key.keysym);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown(WindowToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp(WindowToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(WindowToCanvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float notches = e.wheel.preciseY;
                input.TurnWheel(WindowToCanvas(x, y),
                                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 p = WindowToCanvas(
                    static_cast<int>(e.tfinger.x * static_cast<float>(windowWidth)),
                    static_cast<int>(e.tfinger.y * static_cast<float>(windowHeight)));
                const int id = static_cast<int>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    input.FingerDown(id, p);
                else if (e.type == SDL_FINGERUP)
                    input.FingerUp(id, p);
                else
                    input.FingerMove(id, p);
                break;
            }
            default:
                break;
        }
    }
}

double SdlPlatform::Seconds() const {
    // The counter starts at an arbitrary point, so only the difference between two readings means
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SleepSeconds(double seconds) {
    // SDL_Delay takes whole milliseconds and the cast cuts off the rest: 0.0167 seconds asks for
    // 16. Zero and negative times return at once; without the test, a negative one could not be
    // converted to an unsigned number.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace engine
