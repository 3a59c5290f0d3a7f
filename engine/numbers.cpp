// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <version>
#if !defined(__cpp_lib_to_chars)
#include <locale>
#include <sstream>
#include <string>
#endif

namespace orvane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool anyDigit = false;
    bool nonZeroIntegerDigit = false;
    while (i < text.size() && IsDigit(text[i])) {
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[i] != '0';
        anyDigit = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    const std::string_view digits = text.substr(start, i - start);
    double magnitude = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    const bool outOfRange = error == std::errc::result_out_of_range;
    if (!outOfRange && (error != std::errc{} || end != digits.data() + digits.size())) {
        return 0.0;  // cannot happen for the digits extracted above
    }
#else
    // A standard library without from_chars for floating point (libc++ before
    // 17, as Emscripten's is) reads through a stream in the classic locale,
    // which fails only on a value out of a double's range.
    std::istringstream stream{std::string(digits)};
    stream.imbue(std::locale::classic());
    stream >> magnitude;
    const bool outOfRange = stream.fail();
#endif
    if (outOfRange) {
        // Too large for a double, or so close to zero that it rounds to zero.
        magnitude = nonZeroIntegerDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace orvane
