/*
 * Bakes a small content tree in a temporary folder, then checks the files that land in the output
 * folder. The fixture writes the palette, the test adds the icon's drawing, and Bake() runs the
 * desktop bake over both. Each call starts from a new context, so its problems and redone lists
 * speak of that run alone, while the output folder carries over from one run to the next.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "bake_context.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct DesktopBake : ::testing::Test {
    DesktopBake() {
        fs::create_directories(root / "content" / "desktop");
        std::ofstream(root / "content" / "palette.css") << ".mint-f { fill: #5FD3BC; }\n";
    }

    bake::BakeContext Bake() {
        bake::BakeContext context{root / "content", root / "out", {}};
        bake::BakeDesktop(context);
        return context;
    }

    // Must stand before root, which is initialised from it; the constructor's body then finds both
    // ready.
    test_support::TempFolder temp;
    fs::path root = temp.Path();
};

TEST_F(DesktopBake, DrawsTheIconInThePaletteAndCarriesTheFontsWithTheirNotices) {
    std::ofstream(root / "content" / "desktop" / "icon.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect class=\"mint-f\" width=\"10\" "
           "height=\"10\"/></svg>";
    auto first = Bake();
    ASSERT_TRUE(first.problems.empty()) << first.problems.front();
    SDL_Surface* loaded = IMG_Load((root / "out" / "icon.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // Four bytes a pixel in a known order, whatever the PNG held, so the pixels can be read as
    // Uint32 below.
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, 256);
    EXPECT_EQ(icon->h, 256);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // 256 * 128 + 128 = 32896 is column 128 of row 128, the middle of the icon.
    SDL_GetRGBA(static_cast<const Uint32*>(icon->pixels)[icon->w * 128 + 128], icon->format, &r, &g, &b, &a);
    EXPECT_EQ(std::tuple(r, g, b, a), std::tuple(0x5F, 0xD3, 0xBC, 0xFF)) << "the palette's colour is drawn";
    SDL_FreeSurface(icon);
    for (const char* file : {"fonts/Quicksand-Medium.ttf", "fonts/wqy-microhei.ttc", "notices/fonts-quicksand.txt",
                             "notices/fluid-soundfont-gm.txt"})
        EXPECT_TRUE(fs::exists(root / "out" / file)) << file;
    EXPECT_TRUE(Bake().redone.empty()) << "nothing changed, so nothing is redone";

    fs::remove(root / "content" / "desktop" / "icon.svg");
    auto missing = Bake();
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("icon"), std::string::npos);
}

}  // namespace
