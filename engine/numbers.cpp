// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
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

// Cuts the longest numeric prefix out of a text by hand, then passes only that slice to
// std::from_chars, so the accepted grammar is settled before conversion. The sign stays outside
// the slice and is applied last, since from_chars accepts no leading plus.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The plain character of a full-width one that a number may hold, read from
// the three bytes of its UTF-8 form at `text[i]`; 0 when there is none.
char PlainForm(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    const unsigned code = (lead & 0x0fU) << 12U | (second & 0x3fU) << 6U | (third & 0x3fU);
    if ((lead & 0xf0U) != 0xe0U || (second & 0xc0U) != 0x80U || (third & 0xc0U) != 0x80U) {
        return 0;
    }
    if (code >= 0xff10U && code <= 0xff19U) {
        return static_cast<char>('0' + (code - 0xff10U));
    }
    switch (code) {
    case 0xff0bU:
        return '+';
    case 0xff0dU:
        return '-';
    case 0xff0eU:  // full-width full stop
    case 0x3002U:  // ideographic full stop
    case 0xff61U:  // its half-width form
        return '.';
    case 0x3000U:  // ideographic space
        return ' ';
    default:
        return 0;
    }
}

// Writes `text` to `out` with each full-width character of PlainForm as its
// plain form, and returns how many characters it wrote: never more than
// `text` holds.
std::size_t FoldInto(std::string_view text, char* out) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char plain = PlainForm(text, i); plain != 0) {
            out[written++] = plain;
            i += 2;
        } else {
            out[written++] = text[i];
        }
    }
    return written;
}

double ReadPlainNumber(std::string_view text);

}  // namespace

double ReadNumber(std::string_view text) {
    // Every character that folds is three bytes long and starts with one of these.
    if (text.find_first_of("\xe3\xef") == std::string_view::npos) {
        return ReadPlainNumber(text);
    }
    // A box's text is short: folded on the stack, without an allocation.
    constexpr std::size_t kShort = 128;
    if (text.size() <= kShort) {
        std::array<char, kShort> folded;  // written before it is read
        return ReadPlainNumber({folded.data(), FoldInto(text, folded.data())});
    }
    std::string folded(text.size(), '\0');
    return ReadPlainNumber({folded.data(), FoldInto(text, folded.data())});
}

namespace {

double ReadPlainNumber(std::string_view text) {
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

}  // namespace
}  // namespace orvane
