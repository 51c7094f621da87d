#include <gtest/gtest.h>

#include "items/parts/script_params.h"

// The free configuration text of an item, read as the lamps, turning parts and sliding parts read it.
TEST(ScriptParams, ReadsNumbersAndRefusesAnythingElse) {
    EXPECT_EQ(ScriptParams::Number("1"), 1.0f);
    EXPECT_EQ(ScriptParams::Number(" 0.75 "), 0.75f);
    for (const char* bad : {"", " ", "bright", "1.5x", "nan", "inf", "1,2"})
        EXPECT_FALSE(ScriptParams::Number(bad)) << bad;

    EXPECT_EQ(ScriptParams::WholeNumbers("0,-20,-40"), (std::vector<int>{0, -20, -40}));
    EXPECT_EQ(ScriptParams::WholeNumbers("30"), std::vector<int>{30});
    for (const char* bad : {"", "0,,30", "0,30,", "0;30", "1.5,2", "99999999999"})
        EXPECT_FALSE(ScriptParams::WholeNumbers(bad)) << bad;

    EXPECT_EQ(ScriptParams::Numbers("-0.4, 0.6"), (std::vector<float>{-0.4f, 0.6f}));
    EXPECT_FALSE(ScriptParams::Numbers("-0.4,high"));
}

// Names in the text, as the cables and the sleeves read them: pieces are kept as written, empty ones too.
TEST(ScriptParams, SplitsFieldsAtEveryComma) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(ScriptParams::Fields("bed_1,Clip"), (Fields{"bed_1", "Clip"}));
    EXPECT_EQ(ScriptParams::Fields(",a,"), (Fields{"", "a", ""}));
    EXPECT_EQ(ScriptParams::Fields(" x "), Fields{" x "});
    EXPECT_EQ(ScriptParams::Fields(""), Fields{""});
}
