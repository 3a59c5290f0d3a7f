// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Reading numbers from the text boxes and rounding them to whole numbers.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace orvane {

// Reads the number at the start of `text`: blanks (spaces and tabs) before it
// are skipped, then an optional sign, decimal digits and at most one full
// stop as the decimal point, for as long as they form a number. Reading stops
// at the first character that cannot continue the number; the rest is
// ignored. A text that does not begin with a number (the empty text, "abc",
// "-", ".") reads as 0. The full stop is the decimal point in every locale;
// exponents and radix prefixes are not read ("1e3" and "0x10" read as 1 and
// 0). A number too large for a double reads as plus or minus infinity.
//
// `text` is UTF-8. What an input method types in its full-width mode (as
// Japanese input methods do by default) reads as its plain form, as Unicode's
// compatibility folding (NFKC) has it: the full-width digits "０".."９", signs
// "＋" and "－", full stop "．" and the ideographic space "　". The
// ideographic full stop "。" (and its half-width form "｡") is the full stop
// too: it is what the full stop key types there, and no number holds it
// otherwise. Nothing else folds: "ー", the kana's long-vowel mark, is no minus.
double ReadNumber(std::string_view text);

// Rounds to the nearest integer, a value exactly halfway going to the even
// one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Empty when the result would fall
// outside the type's range or the value is NaN.
template <typename Int>
std::optional<Int> RoundTo(double value);

inline std::optional<std::int16_t> RoundToInt16(double value) {
    return RoundTo<std::int16_t>(value);
}
inline std::optional<std::int32_t> RoundToInt32(double value) {
    return RoundTo<std::int32_t>(value);
}

// Converting to a 64-bit integer truncates exactly, and the fraction left
// over is exact too, so the halfway test is exact. A template, so defined
// here: the request rounds the level and the stats to 16 bits and the effort
// values to 32. (The search needs no rounding: a computed stat is a whole
// number or NaN and is compared with the typed stat as it is.)
template <typename Int>
std::optional<Int> RoundTo(double value) {
    constexpr auto kMin = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<Int>::max());
    if (!(value > kMin - 1.0 && value < kMax + 1.0)) {
        return std::nullopt;  // out of range, or NaN
    }
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    const bool odd = (whole & 1) != 0;
    std::int64_t rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && odd)) {
        ++rounded;
    } else if (fraction < -0.5 || (fraction == -0.5 && odd)) {
        --rounded;
    }
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

}  // namespace orvane
