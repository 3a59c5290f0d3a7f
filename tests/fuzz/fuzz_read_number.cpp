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
// Whether `text` starts with a character that the number reading folds to
// its plain form: a full-width digit, sign or full stop, the ideographic
// full stop (or its half-width form) or the ideographic space, all three
// bytes long.
bool StartsFullWidth(const std::string& text) {
    if (text.size() < 3) {
        return false;
    }
    const auto b0 = static_cast<unsigned char>(text[0]);
    const auto b1 = static_cast<unsigned char>(text[1]);
    const auto b2 = static_cast<unsigned char>(text[2]);
    return (b0 == 0xef && b1 == 0xbc && (b2 == 0x8b || b2 == 0x8d || b2 == 0x8e || (b2 >= 0x90 && b2 <= 0x99))) ||
           (b0 == 0xef && b1 == 0xbd && b2 == 0xa1) || (b0 == 0xe3 && b1 == 0x80 && (b2 == 0x80 || b2 == 0x82));
}
// `text` with its digits, signs and full stops full-width, as an input
// method types them.
std::string FullWidth(const std::string& text) {
    std::string wide;
    for (const char c : text) {
        if (IsDigit(c)) {
            wide += "\xef\xbc";
            wide += static_cast<char>(0x90 + (c - '0'));
        } else if (c == '+' || c == '-' || c == '.') {
            wide += "\xef\xbc";
            wide += static_cast<char>(c == '+' ? 0x8b : c == '-' ? 0x8d : 0x8e);
        } else {
            wide += c;
        }
    }
    return wide;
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
        text[0] != '\t' && !StartsFullWidth(text)) {
        Require(value == 0.0);
    }
    // A text of plain characters reads the same with its digits, signs and
    // full stops full-width.
    bool plain = true;
    for (const char c : text) {
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    }
    if (plain) {
        Require(orvane::ReadNumber(FullWidth(text)) == value);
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
