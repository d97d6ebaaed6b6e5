#include "engine/font/FontLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Paths.h"
#include "support/TempDir.h"

namespace {

// A data folder without fonts, as the source tree's data/ is: the texts are drawn in the
// system's DejaVu fonts found through fontconfig instead of not at all.
TEST(FontLibrary, ADataFolderWithoutFontsTakesTheSystemsDejaVuFonts) {
    testing_support::TempDir data;
    engine::Paths::Configure(data.path(), data.File("save"));
    for (const bool bold : {false, true}) {
        TTF_Font* font = engine::FontLibrary::Shared().Get({.bold = bold, .pixelSize = 24});
        ASSERT_NE(font, nullptr) << bold;
        EXPECT_STREQ(TTF_FontFaceFamilyName(font), "DejaVu Sans") << bold;
        EXPECT_EQ(std::string(TTF_FontFaceStyleName(font)), bold ? "Bold" : "Book");
    }
    engine::Paths::Configure(TAVRIN_DATA_DIR, data.File("save"));
}

}  // namespace
