// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Pins down how typed text becomes a number and how that number becomes a 16-bit or 32-bit
// integer. The ReadNumber tests cover what counts as a number, very long digit strings and
// independence from the C locale. The Rounding tests cover ties and the range limits, where an
// empty optional stands for a value that does not fit.
TEST(ReadNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        std::string text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, so an exponent, a hex
    // prefix or a comma ends it: "1e3" is 1 and "0x10" is 0. Text with no number at its start
    // gives 0, as does a sign followed by a space or a second sign.
    const std::vector<Case> cases = {
        {"", 0},        {" ", 0},        {"abc", 0},
        {"12abc", 12},  {"50", 50},      {"-5", -5},
        {"+7", 7},      {"49.5", 49.5},  {"100.4", 100.4},
        {".5", 0.5},    {"5.", 5},       {"-.25", -0.25},
        {"1.2.3", 1.2}, {"1e3", 1},      {"0x10", 0},
        {"1,5", 1},     {"  42", 42},    {"\t42", 42},
        {" -3x", -3},   {"4 2", 4},      {"-", 0},
        {".", 0},       {"+-3", 0},      {"--3", 0},
        {"- 3", 0},     {"007", 7},      {"65025.4", 65025.4},
        {"1000", 1000}, {"\xd9\xa3", 0}, {"3\xd9\xa3", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// A Japanese or Korean input method in its usual mode types full-width forms.
TEST(ReadNumber, FullWidthFormsReadAsTheirPlainForms) {
    struct Case {
        std::string text;
        double value;
    };
    const std::vector<Case> cases = {
        {"１０", 10},
        {"０１２３４５６７８９", 123456789},
        {"６５０２５", 65025},
        {"１0", 10},            // the two kinds mixed
        {"－５", -5},           // full-width hyphen-minus
        {"＋７", 7},            // full-width plus
        {"４９．５", 49.5},     // full-width full stop
        {"４９。５", 49.5},     // ideographic full stop, which the full stop key types
        {"４９｡５", 49.5},      // its half-width form
        {"　１００", 100},      // ideographic space before the number
        {"１２ａｂｃ", 12},     // full-width letters end the number
        {"１，５", 1},          // so does the full-width comma
        {"ー５", 0},            // the long-vowel mark is no minus
        {"\xef\xbc", 0},        // a full-width digit cut short
        {"1\xef\xbc\x91", 11},  // U+FF11 after a plain digit
        {"1\xef\xbc\x90x", 10},
        {"\xef\xbc\x9a", 0},  // U+FF1A, the full-width colon
        {"\xe3\x80", 0},      // an ideographic full stop cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, ExtremeLengths) {
    EXPECT_EQ(ReadNumber("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-1" + std::string(400, '0')), -std::numeric_limits<double>::infinity());
    // 1e-401 is smaller than the smallest double, so it reads as zero.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ReadNumber(std::string(10000, '0') + "12"), 12.0);
    // -0.0 == 0.0, so a zero of either sign passes.
    EXPECT_EQ(ReadNumber("-0"), 0.0);
}

// A locale whose decimal point is a comma must not change how "1.5" reads.
// The test command builds both locales (LOCPATH); Windows has them under its
// own names. The test fails rather than skips when one is missing, so it
// cannot pass without checking anything.
TEST(ReadNumber, FullStopIsTheDecimalPointInEveryLocale) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "Emscripten's C library has no locale whose decimal point is a comma";
#endif
    const std::string saved = std::setlocale(LC_ALL, nullptr);
#ifdef _WIN32
    const auto names = {"German_Germany.1252", "French_France.1252"};
#else
    const auto names = {"de_DE.UTF-8", "fr_FR.UTF-8"};
#endif
    for (const char* name : names) {
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
            << name << " is not available: build it with tests/engine/make_locales.sh DIR and set LOCPATH=DIR";
        ASSERT_EQ(*std::localeconv()->decimal_point, ',') << name;
        EXPECT_EQ(ReadNumber("1.5"), 1.5) << name;
        EXPECT_EQ(ReadNumber("1,5"), 1.0) << name;
        EXPECT_EQ(ReadNumber("-2.25x"), -2.25) << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Rounding, HalvesGoToTheEvenInteger) {
    struct Case {
        double value;
        std::optional<std::int16_t> rounded;
    };
    // Range is judged after rounding: -32768.5 goes to the even -32768 and fits, while 32767.5
    // goes to 32768 and does not. 0.49999999999999994 is the double just below 0.5; adding 0.5 and
    // taking the floor would wrongly give 1.
    const std::vector<Case> cases = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {49.5, 50},
        {50.5, 50},
        {2.4999, 2},
        {2.5001, 3},
        {-0.0, 0},
        {-0.49999999999999994, 0},
        {0.49999999999999994, 0},
        {32767.4, 32767},
        {-32768.5, -32768},
        {32767.5, std::nullopt},
        {-32768.50001, std::nullopt},
        {-32769.5, std::nullopt},
        {40000, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt16(c.value), c.rounded) << c.value;
    }
}

TEST(Rounding, ThirtyTwoBitRange) {
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    // A tie between 2147483647 and the even 2147483648, which is one past the range.
    EXPECT_FALSE(RoundToInt32(2147483647.5).has_value());
    EXPECT_EQ(RoundToInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(65025.4), 65025);
    EXPECT_EQ(RoundToInt32(2.5), 2);
}

}  // namespace
}  // namespace orvane
