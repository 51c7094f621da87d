/*
 * Checks the strict text readers for numbers, pairs and colours, which give an empty optional for
 * malformed text instead of a partial or default value.
 */
#include <gtest/gtest.h>

#include "engine/read_number.h"
#include "engine/render/color.h"

using engine::ReadNumber;

TEST(ReadNumber, TakesOnlyTextThatIsWhollyANumber) {
    struct Case {
        const char* text;
        std::optional<float> number;
    };
    // The whole text must be used up, so spaces, a leading plus and trailing letters are all
    // refused.
    const Case cases[] = {{"1.5", 1.5f},        {"-2", -2.0f},        {"0", 0.0f},
                          {"", std::nullopt},   {"+1", std::nullopt}, {" 1", std::nullopt},
                          {"1 ", std::nullopt}, {"1x", std::nullopt}, {"x", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ReadNumber<float>(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(ReadNumber<int>("12"), 12);
    EXPECT_EQ(ReadNumber<int>("1.5"), std::nullopt) << "a whole number has no fraction";
    EXPECT_EQ(ReadNumber<int>("99999999999"), std::nullopt) << "too large for its type";
}

TEST(ReadNumber, ReadsPairsAndColours) {
    EXPECT_EQ(engine::ReadPair("400,40"), glm::vec2(400.0f, 40.0f));
    // Spaces around each half of a pair are allowed, though ReadNumber alone refuses them.
    EXPECT_EQ(engine::ReadPair(" 1.5 , -2 "), glm::vec2(1.5f, -2.0f));
    for (const char* bad : {"1", "1,", ",2", "1;2", "1,2,3"}) EXPECT_EQ(engine::ReadPair(bad), std::nullopt) << bad;

    EXPECT_EQ(engine::ReadHexColor("#ff8000"), engine::Color::FromBytes(255, 128, 0));
    // In turn: no hash sign, five digits, seven digits, letters that are not hexadecimal, and
    // nothing at all.
    for (const char* bad : {"ff8000", "#ff800", "#ff80000", "#ff80zz", ""})
        EXPECT_EQ(engine::ReadHexColor(bad), std::nullopt) << bad;
}
