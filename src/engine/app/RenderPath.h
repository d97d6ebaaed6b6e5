#pragma once
// Which SDL renderer the window gets, decided before the window is made so that it is made once
// with the right flags. A software GL rasteriser costs more than SDL's own software renderer
// (threads, memory and CPU for the same picture), so GL is only used over a real GPU.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RenderPath {
    enum class Kind {
        Software,     // SDL's software renderer straight into the window's pixels
        Accelerated,  // SDL's first accelerated renderer, over GL
        Named,        // the driver named by SDL_RENDER_DRIVER
    };
    Kind kind = Kind::Accelerated;
    std::string driver;  // for Named

    // The window needs a GL surface: the accelerated path, or a GL driver asked by name.
    bool needsGl() const;
};

// What is known about the machine. `glRenderer` is asked only when nothing else decides, since
// it loads the GL driver; it gives nothing when GL cannot start. Without it (platforms whose
// accelerated renderer is not GL) the accelerated renderer is kept.
struct RenderPathFacts {
    bool headless = false;
    std::string renderDriverHint;  // SDL_RENDER_DRIVER, empty when unset
    bool noGpu = false;            // see NoGpuForGl()
    std::function<std::optional<std::string>()> glRenderer;
};

// "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast"...
bool IsSoftwareRasteriser(std::string_view glRenderer);

RenderPath ChooseRenderPath(const RenderPathFacts& facts);

// No device a GL driver could use in hardware (Linux: no DRM render node nor NVIDIA device), or
// Mesa is told to rasterise in software (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER).
bool NoGpuForGl();

}  // namespace engine
