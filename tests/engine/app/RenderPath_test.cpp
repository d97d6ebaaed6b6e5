/*
 * Checks how a render path is chosen from the facts of a run: headless or not, a renderer hint, a
 * missing GPU, and a probe that asks GL for its renderer name. Each row of a table goes through
 * ChooseRenderPath and is checked for the kind chosen, for whether the probe was called, and for
 * whether the path needs GL. A hint outranks the other facts: "opengl" is kept even when the run
 * is headless and has no GPU.
 */
#include "engine/app/RenderPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = engine::RenderPath::Kind;

struct Case {
    const char* what;
    bool headless;
    const char* hint;
    bool noGpu;
    std::optional<std::string> glRenderer;  // what the GL driver says, when asked
    Kind expected;
    bool asksGl;
};

TEST(RenderPathTest, SoftwareUnlessARealGpuDrawsOrTheDriverIsNamed) {
    const Case cases[] = {
        {"a real GPU", false, "", false, "Mesa Intel(R) UHD Graphics 620", Kind::Accelerated, true},
        {"llvmpipe", false, "", false, "llvmpipe (LLVM 15.0.6, 256 bits)", Kind::Software, true},
        {"softpipe", false, "", false, "softpipe", Kind::Software, true},
        {"swrast", false, "", false, "Software Rasterizer", Kind::Software, true},
        {"no GL at all", false, "", false, std::nullopt, Kind::Software, true},
        {"no GPU device", false, "", true, "llvmpipe", Kind::Software, false},
        {"headless", true, "", false, "Mesa Intel(R) UHD Graphics 620", Kind::Software, false},
        {"named GL driver", true, "opengl", true, "llvmpipe", Kind::Named, false},
        {"named software", false, "Software", false, "AMD Radeon", Kind::Software, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        // The probe notes that it was called, which separates a Software answer read from the GL
        // name (llvmpipe) from one settled without asking (headless).
        engine::RenderPathFacts facts{c.headless, c.hint, c.noGpu, [&] {
                                          asked = true;
                                          return c.glRenderer;
                                      }};
        const engine::RenderPath path = engine::ChooseRenderPath(facts);
        EXPECT_EQ(path.kind, c.expected);
        EXPECT_EQ(asked, c.asksGl) << "GL is loaded only when nothing else decides";
        EXPECT_EQ(path.needsGl(), c.expected == Kind::Accelerated || c.expected == Kind::Named);
    }
}

TEST(RenderPathTest, WithoutAGlProbeTheAcceleratedRendererIsKept) {
    EXPECT_EQ(engine::ChooseRenderPath({}).kind, Kind::Accelerated);
    // Whether a Named path needs GL depends on the name: opengl does, direct3d does not.
    EXPECT_FALSE(engine::RenderPath({Kind::Named, "direct3d"}).needsGl());
}

}  // namespace
