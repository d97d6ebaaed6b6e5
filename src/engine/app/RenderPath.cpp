/*
 * Picks how the window will be drawn from facts about the machine. ChooseRenderPath lets a named
 * driver decide first, then headless or a missing GPU, and asks for the GL renderer's name last
 * because that loads a driver. NoGpuForGl answers the GPU question from environment variables and
 * device files, without starting GL.
 */
#include "engine/app/RenderPath.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace engine {
namespace {
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsGlDriver(std::string_view driver) {
    const std::string name = Lowered(driver);
    return name.rfind("opengl", 0) == 0;  // opengl, opengles, opengles2
}

// Only the variable is lowered, so values must be given in lower case; an unset variable matches
// none.
bool EnvironmentIs(const char* name, std::initializer_list<std::string_view> values) {
    const char* value = SDL_getenv(name);
    if (!value) return false;
    const std::string lowered = Lowered(value);
    return std::find(values.begin(), values.end(), lowered) != values.end();
}

#if defined(__linux__)
// A DRM render node, or the device of NVIDIA's own driver (which may come without one).
bool HasGpuDevice() {
    // With an error code passed, a missing directory yields an empty listing instead of an
    // exception.
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}
#endif
}  // namespace

bool RenderPath::needsGl() const {
    return kind == Kind::Accelerated || (kind == Kind::Named && IsGlDriver(driver));
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    const std::string name = Lowered(glRenderer);
    constexpr std::array<std::string_view, 4> SOFTWARE{"llvmpipe", "softpipe", "swrast",
                                                       "software rasterizer"};
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

RenderPath ChooseRenderPath(const RenderPathFacts& facts) {
    // A hint wins even over headless, and "software" maps to the software path rather than to a
    // named driver.
    if (!facts.renderDriverHint.empty()) {
        if (Lowered(facts.renderDriverHint) == "software") return {RenderPath::Kind::Software, {}};
        return {RenderPath::Kind::Named, facts.renderDriverHint};
    }
    if (facts.headless || facts.noGpu) return {RenderPath::Kind::Software, {}};
    // Must come before the call below, which would throw on an empty function.
    if (!facts.glRenderer) return {RenderPath::Kind::Accelerated, {}};
    const std::optional<std::string> renderer = facts.glRenderer();
    if (!renderer || IsSoftwareRasteriser(*renderer)) return {RenderPath::Kind::Software, {}};
    return {RenderPath::Kind::Accelerated, {}};
}

bool NoGpuForGl() {
    // Checked first, so a request for software rendering counts even where a GPU is present.
    if (EnvironmentIs("LIBGL_ALWAYS_SOFTWARE", {"1", "true", "yes"}) ||
        EnvironmentIs("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swrast"}))
        return true;
#if defined(__linux__)
    return !HasGpuDevice();
#else
    return false;
#endif
}

}  // namespace engine
