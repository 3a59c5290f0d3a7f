// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace orvane {
namespace {

// Cuts the longest numeric prefix out of a text by hand, then passes only that slice to
// std::from_chars, so the accepted grammar is settled before conversion. The sign stays outside
// the slice and is applied last, since from_chars accepts no leading plus.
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
    // Separates overflow from underflow, which from_chars reports with the same error: 400 nines
    // set it, while "0." with 400 zeros and a 1 leaves it clear.
    bool nonZeroIntegerDigit = false;
    while (i < text.size() && IsDigit(text[i])) {
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[i] != '0';
        anyDigit = true;
        ++i;
    }
    // The point needs digits on one side only: "5." and ".5" both convert, while "." alone leaves
    // anyDigit false.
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
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so close to zero that it rounds to zero.
        magnitude = nonZeroIntegerDigit ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != digits.data() + digits.size()) {
        return 0.0;  // cannot happen for the digits extracted above
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace orvane
