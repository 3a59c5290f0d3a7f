// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Exact-name index: an open-addressing hash table over a fixed list of names,
// built at compile time. Each slot holds a key of the name (its length and two
// words of its characters), so a lookup compares without reading the name
// itself. It answers exactly as a scan in list order would, since all names
// differ. Names are counted in bytes (UTF-8 beyond ASCII).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace orvane {
namespace name_index {

// A key describes names of at most this many characters.
inline constexpr std::size_t kLongestName = 16;

// `width` (at most 8) characters from `at`, as one number (first character
// lowest). At run time on a little-endian machine that is one load.
constexpr std::uint64_t Word(std::string_view text, std::size_t at, std::size_t width) {
    std::uint64_t word = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little && (width == 8 || width == 4)) {
        std::memcpy(&word, text.data() + at, width);
        return word;
    }
    for (std::size_t i = 0; i < width; ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
    }
    return word;
}

// A name of up to 16 characters is fully described by its length, its
// first and its last characters taken as two overlapping words.
struct Key {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::size_t size = 0;

    constexpr bool operator==(const Key&) const = default;
};

constexpr Key KeyOf(std::string_view text) {
    const std::size_t n = text.size();
    if (n >= 8) {
        return {Word(text, 0, 8), Word(text, n - 8, 8), n};
    }
    if (n >= 4) {
        return {Word(text, 0, 4), Word(text, n - 4, 4), n};
    }
    return {Word(text, 0, n), 0, n};
}

}  // namespace name_index

// The index of `N` distinct names, each at most 16 bytes long.
template <std::size_t N>
class NameIndex {
    static_assert(N <= 32767, "a slot holds the position as a 16-bit number");

public:
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i].size() > name_index::kLongestName) {
                throw std::length_error("a key describes names of at most 16 characters");
            }
            const name_index::Key key = name_index::KeyOf(names[i]);
            std::size_t s = SlotOf(key);
            while (slots_[s].entry >= 0) {
                s = Next(s);
            }
            slots_[s] = {key, static_cast<std::int16_t>(i)};
        }
    }

    // Position (0-based) of the name equal to `text`, or -1.
    [[nodiscard]] int Find(std::string_view text) const {
        if (text.size() > name_index::kLongestName) {
            return -1;
        }
        const name_index::Key key = name_index::KeyOf(text);
        for (std::size_t s = SlotOf(key);; s = Next(s)) {
            const Slot& slot = slots_[s];
            if (slot.entry < 0) {
                return -1;
            }
            if (slot.key == key) {
                return slot.entry;
            }
        }
    }

private:
    static constexpr std::size_t kSlotCount = std::bit_ceil(2 * N);  // about twice the names
    static constexpr int kSlotBits = std::countr_zero(kSlotCount);

    struct Slot {
        name_index::Key key;
        std::int16_t entry = -1;  // position in the list, -1 for an empty slot
    };

    static constexpr std::size_t SlotOf(const name_index::Key& key) {
        const std::uint64_t mixed = (key.first ^ (key.last * 0x9E3779B97F4A7C15ULL) ^ key.size) * 0xBF58476D1CE4E5B9ULL;
        return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
    }
    static constexpr std::size_t Next(std::size_t slot) { return (slot + 1) & (kSlotCount - 1); }

    std::array<Slot, kSlotCount> slots_{};
};

}  // namespace orvane
