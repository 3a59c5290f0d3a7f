// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Fuzzes number reading and the 16-bit rounding with arbitrary texts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/numbers.h"

namespace {
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = orvane::ReadNumber(text);
    Require(!std::isnan(value));

    // Reading stops at a character that cannot continue a number.
    Require(orvane::ReadNumber(text + "x") == value);
    Require(orvane::ReadNumber(text + " 5") == value || orvane::ReadNumber(text + " 5") == 5.0);

    // A text that starts with neither a sign, a digit, a full stop nor a blank reads as 0.
    if (!text.empty() && !IsDigit(text[0]) && text[0] != '+' && text[0] != '-' && text[0] != '.' && text[0] != ' ' &&
        text[0] != '\t') {
        Require(value == 0.0);
    }
    // A minus sign negates what follows it.
    if (!text.empty() && (IsDigit(text[0]) || text[0] == '.')) {
        Require(orvane::ReadNumber("-" + text) == -value);
    }

    // Nearest integer, halves to even, present exactly inside the 16-bit range.
    const auto rounded = orvane::RoundToInt16(value);
    Require(rounded.has_value() == (value >= -32768.5 && value < 32767.5));
    if (rounded) {
        const double distance = std::fabs(static_cast<double>(*rounded) - value);
        Require(distance <= 0.5);
        Require(distance < 0.5 || *rounded % 2 == 0);
    }
    return 0;
}
