// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/species.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace orvane {
namespace {

// Name, then base Attack, Defense, Special Attack, Special Defense, Speed.
// Special Attack and Special Defense are the two separate stats of the
// second-generation games.
// clang-format off
constexpr std::array<SpeciesEntry, kSpeciesCount> kTable = {{
    {"Bulbasaur", {49, 49, 65, 65, 45}},
    {"Ivysaur", {62, 63, 80, 80, 60}},
    {"Venusaur", {82, 83, 100, 100, 80}},
    {"Charmander", {52, 43, 60, 50, 65}},
    {"Charmeleon", {64, 56, 80, 65, 80}},
    {"Charizard", {84, 78, 109, 85, 100}},
    {"Squirtle", {48, 65, 50, 64, 43}},
    {"Wartortle", {63, 80, 65, 80, 58}},
    {"Blastoise", {83, 100, 85, 105, 78}},
    {"Caterpie", {30, 35, 20, 20, 45}},
    {"Metapod", {20, 55, 25, 25, 30}},
    {"Butterfree", {45, 50, 80, 80, 70}},
    {"Weedle", {35, 30, 20, 20, 50}},
    {"Kakuna", {25, 50, 25, 25, 35}},
    {"Beedrill", {80, 40, 45, 80, 75}},
    {"Pidgey", {45, 40, 35, 35, 56}},
    {"Pidgeotto", {60, 55, 50, 50, 71}},
    {"Pidgeot", {80, 75, 70, 70, 91}},
    {"Rattata", {56, 35, 25, 35, 72}},
    {"Raticate", {81, 60, 50, 70, 97}},
    {"Spearow", {60, 30, 31, 31, 70}},
    {"Fearow", {90, 65, 61, 61, 100}},
    {"Ekans", {60, 44, 40, 54, 55}},
    {"Arbok", {85, 69, 65, 79, 80}},
    {"Pikachu", {55, 30, 50, 40, 90}},
    {"Raichu", {90, 55, 90, 80, 100}},
    {"Sandshrew", {75, 85, 20, 30, 40}},
    {"Sandslash", {100, 110, 65, 55, 65}},
    {"Nidoran Female", {47, 52, 40, 40, 41}},
    {"Nidorina", {62, 67, 55, 55, 56}},
    {"Nidoqueen", {82, 87, 75, 85, 76}},
    {"Nidoran Male", {57, 40, 40, 40, 50}},
    {"Nidorino", {72, 57, 55, 55, 65}},
    {"Nidoking", {92, 77, 85, 75, 85}},
    {"Clefairy", {45, 48, 60, 65, 35}},
    {"Clefable", {70, 73, 85, 90, 60}},
    {"Vulpix", {41, 40, 50, 65, 65}},
    {"Ninetales", {76, 75, 81, 100, 100}},
    {"Jigglypuff", {45, 20, 45, 25, 20}},
    {"Wigglytuff", {70, 45, 75, 50, 45}},
    {"Zubat", {45, 35, 30, 40, 55}},
    {"Golbat", {80, 70, 65, 75, 90}},
    {"Oddish", {50, 55, 75, 65, 30}},
    {"Gloom", {65, 70, 85, 75, 40}},
    {"Vileplume", {80, 85, 100, 90, 50}},
    {"Paras", {70, 55, 45, 55, 25}},
    {"Parasect", {95, 80, 60, 80, 30}},
    {"Venonat", {55, 50, 40, 55, 45}},
    {"Venomoth", {65, 60, 90, 75, 90}},
    {"Diglett", {55, 25, 35, 45, 95}},
    {"Dugtrio", {80, 50, 50, 70, 120}},
    {"Meowth", {45, 35, 40, 40, 90}},
    {"Persian", {70, 60, 65, 65, 115}},
    {"Psyduck", {52, 48, 65, 50, 55}},
    {"Golduck", {82, 78, 95, 80, 85}},
    {"Mankey", {80, 35, 35, 45, 70}},
    {"Primeape", {105, 60, 60, 60, 95}},
    {"Growlithe", {70, 45, 70, 50, 60}},
    {"Arcanine", {110, 80, 100, 80, 95}},
    {"Poliwag", {50, 40, 40, 40, 90}},
    {"Poliwhirl", {65, 65, 50, 50, 90}},
    {"Poliwrath", {85, 95, 70, 90, 70}},
    {"Abra", {20, 15, 105, 55, 90}},
    {"Kadabra", {35, 30, 120, 70, 105}},
    {"Alakazam", {50, 45, 135, 85, 120}},
    {"Machop", {80, 50, 35, 35, 35}},
    {"Machoke", {100, 70, 50, 60, 45}},
    {"Machamp", {130, 80, 65, 85, 55}},
    {"Bellsprout", {75, 35, 70, 30, 40}},
    {"Weepinbell", {90, 50, 85, 45, 55}},
    {"Victreebel", {105, 65, 100, 60, 70}},
    {"Tentacool", {40, 35, 50, 100, 70}},
    {"Tentacruel", {70, 65, 80, 120, 100}},
    {"Geodude", {80, 100, 30, 30, 20}},
    {"Graveler", {95, 115, 45, 45, 35}},
    {"Golem", {110, 130, 55, 65, 45}},
    {"Ponyta", {85, 55, 65, 65, 90}},
    {"Rapidash", {100, 70, 80, 80, 105}},
    {"Slowpoke", {65, 65, 40, 40, 15}},
    {"Slowbro", {75, 110, 100, 80, 30}},
    {"Magnemite", {35, 70, 95, 55, 45}},
    {"Magneton", {60, 95, 120, 70, 70}},
    {"Farfetch'd", {65, 55, 58, 62, 60}},
    {"Doduo", {85, 45, 35, 35, 75}},
    {"Dodrio", {110, 70, 60, 60, 100}},
    {"Seel", {45, 55, 45, 70, 45}},
    {"Dewgong", {70, 80, 70, 95, 70}},
    {"Grimer", {80, 50, 40, 50, 25}},
    {"Muk", {105, 75, 65, 100, 50}},
    {"Shellder", {65, 100, 45, 25, 40}},
    {"Cloyster", {95, 180, 85, 45, 70}},
    {"Gastly", {35, 30, 100, 35, 80}},
    {"Haunter", {50, 45, 115, 55, 95}},
    {"Gengar", {65, 60, 130, 75, 110}},
    {"Onix", {45, 160, 30, 45, 70}},
    {"Drowzee", {48, 45, 43, 90, 42}},
    {"Hypno", {73, 70, 73, 115, 67}},
    {"Krabby", {105, 90, 25, 25, 50}},
    {"Kingler", {130, 115, 50, 50, 75}},
    {"Voltorb", {30, 50, 55, 55, 100}},
    {"Electrode", {50, 70, 80, 80, 140}},
    {"Exeggcute", {40, 80, 60, 45, 40}},
    {"Exeggutor", {95, 85, 125, 65, 55}},
    {"Cubone", {50, 95, 40, 50, 35}},
    {"Marowak", {80, 110, 50, 80, 45}},
    {"Hitmonlee", {120, 53, 35, 110, 87}},
    {"Hitmonchan", {105, 79, 35, 110, 76}},
    {"Lickitung", {55, 75, 60, 45, 30}},
    {"Koffing", {65, 95, 60, 45, 35}},
    {"Weezing", {90, 120, 85, 70, 60}},
    {"Rhyhorn", {85, 95, 30, 30, 25}},
    {"Rhydon", {130, 120, 45, 45, 40}},
    {"Chansey", {5, 5, 35, 105, 50}},
    {"Tangela", {55, 115, 100, 40, 60}},
    {"Kangaskhan", {95, 80, 40, 80, 90}},
    {"Horsea", {40, 70, 70, 25, 60}},
    {"Seadra", {65, 95, 95, 45, 85}},
    {"Goldeen", {67, 60, 35, 50, 63}},
    {"Seaking", {92, 65, 65, 80, 68}},
    {"Staryu", {45, 55, 70, 55, 85}},
    {"Starmie", {75, 85, 100, 85, 115}},
    {"Mr. Mime", {45, 65, 100, 120, 90}},
    {"Scyther", {110, 80, 55, 80, 105}},
    {"Jynx", {50, 35, 115, 95, 95}},
    {"Electabuzz", {83, 57, 95, 85, 105}},
    {"Magamar", {95, 57, 100, 85, 93}},
    {"Pinsir", {125, 100, 55, 70, 85}},
    {"Tauros", {100, 95, 40, 70, 110}},
    {"Magikarp", {10, 55, 15, 20, 80}},
    {"Gyarados", {125, 79, 60, 100, 81}},
    {"Lapras", {85, 80, 85, 95, 60}},
    {"Ditto", {48, 48, 48, 48, 48}},
    {"Eevee", {55, 50, 45, 65, 55}},
    {"Vaporeon", {65, 60, 110, 95, 65}},
    {"Jolteon", {65, 60, 110, 95, 130}},
    {"Flareon", {130, 60, 95, 110, 65}},
    {"Porygon", {60, 70, 85, 75, 40}},
    {"Omanyte", {40, 100, 90, 55, 35}},
    {"Omastar", {60, 125, 115, 70, 55}},
    {"Kabuto", {80, 90, 55, 45, 55}},
    {"Kabutops", {115, 105, 65, 70, 80}},
    {"Aerodactyl", {105, 65, 60, 75, 130}},
    {"Snorlax", {110, 65, 65, 110, 30}},
    {"Articuno", {85, 100, 95, 125, 85}},
    {"Zapdos", {90, 85, 125, 90, 100}},
    {"Moltres", {100, 90, 125, 85, 90}},
    {"Dratini", {64, 45, 50, 50, 50}},
    {"Dragonair", {84, 65, 70, 70, 70}},
    {"Dragonite", {134, 95, 100, 100, 80}},
    {"Mewtwo", {110, 90, 154, 90, 130}},
    {"Mew", {100, 100, 100, 100, 100}},
    {"Chikorita", {49, 65, 49, 65, 45}},
    {"Bayleef", {62, 80, 63, 80, 60}},
    {"Meganium", {82, 100, 83, 100, 80}},
    {"Cyndaquil", {52, 43, 60, 50, 65}},
    {"Quilava", {64, 58, 80, 65, 80}},
    {"Typhlosion", {84, 78, 109, 85, 100}},
    {"Totodile", {65, 64, 44, 48, 43}},
    {"Croconaw", {80, 80, 59, 63, 58}},
    {"Feraligatr", {105, 100, 79, 83, 78}},
    {"Sentret", {46, 34, 35, 45, 20}},
    {"Furret", {76, 64, 45, 55, 90}},
    {"Hoothoot", {30, 30, 36, 56, 50}},
    {"Noctowl", {50, 50, 76, 96, 70}},
    {"Ledyba", {20, 30, 40, 80, 55}},
    {"Ledian", {35, 50, 55, 110, 85}},
    {"Spinarak", {60, 40, 40, 40, 30}},
    {"Ariados", {90, 70, 60, 60, 40}},
    {"Crobat", {90, 80, 70, 80, 130}},
    {"Chinchou", {38, 38, 56, 56, 67}},
    {"Lanturn", {58, 58, 76, 76, 67}},
    {"Pichu", {40, 15, 35, 15, 60}},
    {"Cleffa", {25, 28, 45, 55, 15}},
    {"Igglybuff", {30, 15, 40, 20, 15}},
    {"Togepi", {20, 65, 40, 65, 20}},
    {"Togetic", {40, 85, 80, 105, 40}},
    {"Natu", {50, 45, 70, 45, 70}},
    {"Xatu", {75, 70, 95, 70, 95}},
    {"Mareep", {40, 40, 65, 45, 35}},
    {"Flaaffy", {55, 55, 80, 60, 45}},
    {"Ampharos", {75, 75, 115, 90, 55}},
    {"Bellossom", {80, 85, 90, 100, 50}},
    {"Marill", {20, 50, 20, 50, 40}},
    {"Azumarill", {50, 80, 50, 80, 50}},
    {"Sudowoodo", {100, 115, 30, 65, 30}},
    {"Politoed", {75, 75, 90, 100, 70}},
    {"Hoppip", {35, 40, 35, 55, 50}},
    {"Skiploom", {45, 50, 45, 65, 80}},
    {"Jumpluff", {55, 70, 55, 85, 110}},
    {"Aipom", {70, 55, 40, 55, 85}},
    {"Sunkern", {30, 30, 30, 30, 30}},
    {"Sunflora", {75, 55, 105, 85, 30}},
    {"Yanma", {65, 45, 75, 45, 95}},
    {"Wooper", {45, 45, 25, 25, 15}},
    {"Quagsire", {85, 85, 65, 65, 35}},
    {"Espeon", {65, 60, 130, 95, 110}},
    {"Umbreon", {65, 110, 60, 130, 65}},
    {"Murkrow", {85, 42, 85, 42, 91}},
    {"Slowking", {75, 80, 100, 110, 30}},
    {"Misdreavus", {60, 60, 85, 85, 85}},
    {"Unown", {72, 48, 72, 48, 48}},
    {"Wobbuffet", {33, 58, 33, 58, 33}},
    {"Girafarig", {80, 65, 90, 65, 85}},
    {"Pineco", {65, 90, 35, 35, 15}},
    {"Forretress", {90, 140, 60, 60, 40}},
    {"Dunsparce", {70, 70, 65, 65, 45}},
    {"Gligar", {75, 105, 35, 65, 85}},
    {"Steelix", {85, 200, 55, 65, 30}},
    {"Snubbull", {80, 50, 40, 50, 30}},
    {"Granbull", {120, 75, 60, 60, 45}},
    {"Qwilfish", {95, 75, 55, 55, 85}},
    {"Scizor", {130, 100, 55, 80, 65}},
    {"Shuckle", {10, 230, 10, 230, 5}},
    {"Heracross", {125, 75, 40, 95, 85}},
    {"Sneasel", {95, 55, 35, 75, 115}},
    {"Teddiursa", {80, 50, 50, 50, 40}},
    {"Ursaring", {130, 75, 75, 75, 55}},
    {"Slugma", {40, 40, 70, 40, 20}},
    {"Magcargo", {50, 120, 80, 80, 30}},
    {"Swinub", {50, 40, 30, 30, 50}},
    {"Piloswine", {100, 80, 60, 60, 50}},
    {"Corsola", {55, 85, 65, 85, 35}},
    {"Remoraid", {65, 35, 65, 35, 65}},
    {"Octillery", {105, 75, 105, 75, 45}},
    {"Delibird", {55, 45, 65, 45, 75}},
    {"Mantine", {40, 70, 80, 140, 70}},
    {"Skarmory", {80, 140, 40, 70, 70}},
    {"Houndour", {60, 30, 80, 50, 65}},
    {"Houndoom", {90, 50, 110, 80, 95}},
    {"Kingdra", {95, 95, 95, 95, 85}},
    {"Phanpy", {60, 60, 40, 40, 40}},
    {"Donphan", {120, 120, 60, 60, 50}},
    {"Porygon 2", {80, 90, 105, 95, 60}},
    {"Stantler", {95, 62, 85, 85, 85}},
    {"Smeargle", {20, 35, 20, 45, 75}},
    {"Tyrogue", {35, 35, 35, 35, 35}},
    {"Hitmontop", {95, 95, 35, 110, 70}},
    {"Smoochum", {30, 15, 85, 65, 65}},
    {"Elekid", {63, 37, 65, 55, 95}},
    {"Magby", {75, 37, 70, 55, 83}},
    {"Miltank", {80, 105, 40, 70, 100}},
    {"Blissey", {10, 10, 75, 135, 55}},
    {"Raikou", {85, 70, 115, 100, 115}},
    {"Entei", {115, 85, 90, 75, 100}},
    {"Suicune", {75, 115, 90, 115, 85}},
    {"Larvitar", {64, 50, 45, 50, 41}},
    {"Pupitar", {84, 70, 65, 70, 51}},
    {"Tyranitar", {134, 110, 95, 100, 61}},
    {"Lugia", {90, 130, 90, 154, 110}},
    {"Ho-oh", {130, 90, 110, 154, 90}},
    {"Celebi", {100, 100, 100, 100, 100}},
}};
// clang-format on

constexpr auto kNames = [] {
    std::array<std::string_view, kSpeciesCount> names{};
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        names[i] = kTable[i].name;
    }
    return names;
}();

// Exact-name index: an open-addressing hash table built at compile time, so
// that the 80 lookups of one name per calculation cost a few instructions and,
// almost always, one comparison. Each slot holds a key of the name (its length
// and two words of its characters), so a lookup compares without reading the
// name itself. It answers exactly as a scan in table order would, since all
// names differ.
constexpr unsigned kSlotBits = 9;
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;  // about twice the entries
constexpr std::size_t kLongestName = 16;                         // names are at most 14 characters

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

constexpr std::size_t SlotOf(const Key& key) {
    const std::uint64_t mixed = (key.first ^ (key.last * 0x9E3779B97F4A7C15ULL) ^ key.size) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(mixed >> (64U - kSlotBits));
}

struct Slot {
    Key key;
    std::int16_t entry = -1;  // position in the table, -1 for an empty slot
};

constexpr auto kSlots = [] {
    std::array<Slot, kSlotCount> slots{};
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        const Key key = KeyOf(kTable[i].name);
        std::size_t s = SlotOf(key);
        while (slots[s].entry >= 0) {
            s = (s + 1) & (kSlotCount - 1);
        }
        slots[s] = {key, static_cast<std::int16_t>(i)};
    }
    return slots;
}();

static_assert(std::all_of(kTable.begin(), kTable.end(),
                          [](const SpeciesEntry& e) { return e.name.size() <= kLongestName; }),
              "a key describes names of at most 16 characters");

}  // namespace

std::span<const SpeciesEntry, kSpeciesCount> SpeciesTable() {
    return kTable;
}

const std::array<std::string_view, kSpeciesCount>& SpeciesNames() {
    return kNames;
}

int SpeciesIndex(std::string_view Pokemon) {
    if (Pokemon.size() > kLongestName) {
        return -1;
    }
    const Key key = KeyOf(Pokemon);
    for (std::size_t s = SlotOf(key);; s = (s + 1) & (kSlotCount - 1)) {
        const Slot& slot = kSlots[s];
        if (slot.entry < 0) {
            return -1;
        }
        if (slot.key == key) {
            return slot.entry;
        }
    }
}

std::int16_t BaseValue(std::string_view Pokemon, int stat) {
    if (stat < 0 || stat >= kStatCount) {
        return 0;
    }
    const int entry = SpeciesIndex(Pokemon);
    return entry < 0 ? std::int16_t{0} : kTable[static_cast<std::size_t>(entry)].base[static_cast<std::size_t>(stat)];
}

}  // namespace orvane
