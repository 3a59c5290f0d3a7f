// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/species.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Checks the species data through its three ways in: the table by position, the name lists per
// language, and the lookups by name. Split turns the text below into the expected order, and
// Lookup gathers a name's five base values into one array that compares directly with a table row.
// The first tests cover the shape of the data: order, spelling, value bounds, fixed rows and a
// hash of everything. The later ones cover the matching rule, first with near misses and then with
// one-byte changes in each language. The tests share no changing state, so they can run in any
// order.
constexpr const char* kExpectedOrder =
    "Bulbasaur|Ivysaur|Venusaur|Charmander|Charmeleon|Charizard|Squirtle|Wartortle|Blastoise|Caterpie|"
    "Metapod|Butterfree|Weedle|Kakuna|Beedrill|Pidgey|Pidgeotto|Pidgeot|Rattata|Raticate|"
    "Spearow|Fearow|Ekans|Arbok|Pikachu|Raichu|Sandshrew|Sandslash|Nidoran Female|Nidorina|"
    "Nidoqueen|Nidoran Male|Nidorino|Nidoking|Clefairy|Clefable|Vulpix|Ninetales|Jigglypuff|Wigglytuff|"
    "Zubat|Golbat|Oddish|Gloom|Vileplume|Paras|Parasect|Venonat|Venomoth|Diglett|"
    "Dugtrio|Meowth|Persian|Psyduck|Golduck|Mankey|Primeape|Growlithe|Arcanine|Poliwag|"
    "Poliwhirl|Poliwrath|Abra|Kadabra|Alakazam|Machop|Machoke|Machamp|Bellsprout|Weepinbell|"
    "Victreebel|Tentacool|Tentacruel|Geodude|Graveler|Golem|Ponyta|Rapidash|Slowpoke|Slowbro|"
    "Magnemite|Magneton|Farfetch'd|Doduo|Dodrio|Seel|Dewgong|Grimer|Muk|Shellder|"
    "Cloyster|Gastly|Haunter|Gengar|Onix|Drowzee|Hypno|Krabby|Kingler|Voltorb|"
    "Electrode|Exeggcute|Exeggutor|Cubone|Marowak|Hitmonlee|Hitmonchan|Lickitung|Koffing|Weezing|"
    "Rhyhorn|Rhydon|Chansey|Tangela|Kangaskhan|Horsea|Seadra|Goldeen|Seaking|Staryu|"
    "Starmie|Mr. Mime|Scyther|Jynx|Electabuzz|Magamar|Pinsir|Tauros|Magikarp|Gyarados|"
    "Lapras|Ditto|Eevee|Vaporeon|Jolteon|Flareon|Porygon|Omanyte|Omastar|Kabuto|"
    "Kabutops|Aerodactyl|Snorlax|Articuno|Zapdos|Moltres|Dratini|Dragonair|Dragonite|Mewtwo|"
    "Mew|Chikorita|Bayleef|Meganium|Cyndaquil|Quilava|Typhlosion|Totodile|Croconaw|Feraligatr|"
    "Sentret|Furret|Hoothoot|Noctowl|Ledyba|Ledian|Spinarak|Ariados|Crobat|Chinchou|"
    "Lanturn|Pichu|Cleffa|Igglybuff|Togepi|Togetic|Natu|Xatu|Mareep|Flaaffy|"
    "Ampharos|Bellossom|Marill|Azumarill|Sudowoodo|Politoed|Hoppip|Skiploom|Jumpluff|Aipom|"
    "Sunkern|Sunflora|Yanma|Wooper|Quagsire|Espeon|Umbreon|Murkrow|Slowking|Misdreavus|"
    "Unown|Wobbuffet|Girafarig|Pineco|Forretress|Dunsparce|Gligar|Steelix|Snubbull|Granbull|"
    "Qwilfish|Scizor|Shuckle|Heracross|Sneasel|Teddiursa|Ursaring|Slugma|Magcargo|Swinub|"
    "Piloswine|Corsola|Remoraid|Octillery|Delibird|Mantine|Skarmory|Houndour|Houndoom|Kingdra|"
    "Phanpy|Donphan|Porygon 2|Stantler|Smeargle|Tyrogue|Hitmontop|Smoochum|Elekid|Magby|"
    "Miltank|Blissey|Raikou|Entei|Suicune|Larvitar|Pupitar|Tyranitar|Lugia|Ho-oh|"
    "Celebi";

// Cuts the text at each bar. The last name needs no bar after it, because getline also delivers
// what is left at the end of the text. An empty text gives no parts, and two bars in a row give an
// empty part, which would then fail the comparison with the table.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, '|');) {
        parts.push_back(part);
    }
    return parts;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

using Values = std::array<std::int16_t, kStatCount>;

// Asks for each stat by its index, so the result has the same column order as SpeciesEntry::base.
// A name the lookup does not know gives five zeros.
Values Lookup(std::string_view name) {
    Values values{};
    for (int stat = 0; stat < kStatCount; ++stat) {
        values[static_cast<std::size_t>(stat)] = BaseValue(name, stat);
    }
    return values;
}

TEST(SpeciesTable, NamesAreThe251SpeciesInTableOrder) {
    const std::vector<std::string> expected = Split(kExpectedOrder);
    // ASSERT rather than EXPECT: the loop below indexes expected up to kSpeciesCount, so a shorter
    // list must end the test here.
    ASSERT_EQ(expected.size(), kSpeciesCount);
    const auto& names = SpeciesNames();
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        // The message counts from 1, as the fixed rows further down do: index 0 is reported as
        // position 1, Bulbasaur.
        EXPECT_EQ(names[i], expected[i]) << "position " << i + 1;
        EXPECT_EQ(SpeciesTable()[i].name, expected[i]);
    }
}

TEST(SpeciesTable, NamesAreWellFormedAndDistinctIgnoringCase) {
    std::set<std::string> lowered;
    int withNonLetter = 0;
    for (const std::string_view name : SpeciesNames()) {
        // The limits are tight: "Mew" and "Muk" have 3 characters, and "Nidoran Female" has 7 + 1
        // + 6 = 14.
        EXPECT_GE(name.size(), 3U) << name;
        EXPECT_LE(name.size(), 14U) << name;
        bool nonLetter = false;
        for (const char c : name) {
            const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
            // Each extra character is needed by some name: the space by "Mr. Mime", the apostrophe
            // by "Farfetch'd", the full stop by "Mr. Mime", the hyphen by "Ho-oh" and the digit by
            // "Porygon 2".
            EXPECT_TRUE(letter || c == ' ' || c == '\'' || c == '.' || c == '-' || c == '2') << name;
            nonLetter = nonLetter || !letter;
        }
        withNonLetter += nonLetter ? 1 : 0;
        // insert reports false when the lowered name is already in the set, so two names that
        // differ in case alone also count as duplicates.
        EXPECT_TRUE(lowered.insert(Lower(name)).second) << "duplicate " << name;
    }
    // Counts names, not characters, so "Mr. Mime" adds one. The six are Nidoran Female, Nidoran
    // Male, Farfetch'd, Mr. Mime, Porygon 2 and Ho-oh.
    EXPECT_EQ(withNonLetter, 6);
}

// Goes from each row to its name and back through the lookup. The lower bound of 5 also keeps a
// listed species distinct from an unknown text, whose values are all 0.
TEST(SpeciesTable, EveryNameFindsItsOwnEntryWithValuesFrom5To230) {
    for (const SpeciesEntry& entry : SpeciesTable()) {
        EXPECT_EQ(Lookup(entry.name), entry.base) << entry.name;
        for (const std::int16_t value : entry.base) {
            EXPECT_GE(value, 5) << entry.name;
            EXPECT_LE(value, 230) << entry.name;
        }
    }
}

TEST(SpeciesTable, ColumnBoundsAndTheirHolders) {
    // One column's extremes, each with the full set of species that reach it, so ties are part of
    // the expectation.
    struct Bound {
        int stat;
        std::int16_t smallest;
        std::set<std::string> smallestHeldBy;
        std::int16_t largest;
        std::set<std::string> largestHeldBy;
    };
    const std::vector<Bound> bounds = {
        {kAttack, 5, {"Chansey"}, 134, {"Dragonite", "Tyranitar"}},
        {kDefense, 5, {"Chansey"}, 230, {"Shuckle"}},
        {kSpecialAttack, 10, {"Shuckle"}, 154, {"Mewtwo"}},
        {kSpecialDefense, 15, {"Pichu"}, 230, {"Shuckle"}},
        {kSpeed, 5, {"Shuckle"}, 140, {"Electrode"}},
    };
    for (const Bound& bound : bounds) {
        // Both starting values lie outside the 5 to 230 range of the data, so the first entry
        // replaces them. They are int16_t because std::min and std::max need both arguments of one
        // type.
        std::int16_t low = 999;
        std::int16_t high = 0;
        for (const SpeciesEntry& entry : SpeciesTable()) {
            low = std::min(low, entry.base[static_cast<std::size_t>(bound.stat)]);
            high = std::max(high, entry.base[static_cast<std::size_t>(bound.stat)]);
        }
        std::set<std::string> lowHolders;
        std::set<std::string> highHolders;
        // A second pass is needed because the extremes are final only after the whole table has
        // been read. For attack it collects both Dragonite and Tyranitar at 134.
        for (const SpeciesEntry& entry : SpeciesTable()) {
            if (entry.base[static_cast<std::size_t>(bound.stat)] == low) {
                lowHolders.emplace(entry.name);
            }
            if (entry.base[static_cast<std::size_t>(bound.stat)] == high) {
                highHolders.emplace(entry.name);
            }
        }
        EXPECT_EQ(low, bound.smallest) << "stat " << bound.stat;
        // Comparing whole sets catches a further species that rises or falls to the bound, which
        // the bound alone would not show.
        EXPECT_EQ(lowHolders, bound.smallestHeldBy) << "stat " << bound.stat;
        EXPECT_EQ(high, bound.largest) << "stat " << bound.stat;
        EXPECT_EQ(highHolders, bound.largestHeldBy) << "stat " << bound.stat;
    }
}

TEST(SpeciesTable, FixedRowsHoldTheirValues) {
    // The position counts from 1. The values stand in stat index order: attack, defense, special
    // attack, special defense, speed.
    struct Row {
        std::size_t position;
        std::string_view name;
        Values values;
    };
    const std::vector<Row> rows = {
        {1, "Bulbasaur", {49, 49, 65, 65, 45}},       {2, "Ivysaur", {62, 63, 80, 80, 60}},
        {3, "Venusaur", {82, 83, 100, 100, 80}},      {4, "Charmander", {52, 43, 60, 50, 65}},
        {5, "Charmeleon", {64, 56, 80, 65, 80}},      {15, "Beedrill", {80, 40, 45, 80, 75}},
        {25, "Pikachu", {55, 30, 50, 40, 90}},        {28, "Sandslash", {100, 110, 65, 55, 65}},
        {29, "Nidoran Female", {47, 52, 40, 40, 41}}, {32, "Nidoran Male", {57, 40, 40, 40, 50}},
        {57, "Primeape", {105, 60, 60, 60, 95}},      {65, "Alakazam", {50, 45, 135, 85, 120}},
        {83, "Farfetch'd", {65, 55, 58, 62, 60}},     {101, "Electrode", {50, 70, 80, 80, 140}},
        {108, "Lickitung", {55, 75, 60, 45, 30}},     {113, "Chansey", {5, 5, 35, 105, 50}},
        {122, "Mr. Mime", {45, 65, 100, 120, 90}},    {126, "Magamar", {95, 57, 100, 85, 93}},
        {137, "Porygon", {60, 70, 85, 75, 40}},       {149, "Dragonite", {134, 95, 100, 100, 80}},
        {150, "Mewtwo", {110, 90, 154, 90, 130}},     {151, "Mew", {100, 100, 100, 100, 100}},
        {172, "Pichu", {40, 15, 35, 15, 60}},         {209, "Snubbull", {80, 50, 40, 50, 30}},
        {213, "Shuckle", {10, 230, 10, 230, 5}},      {233, "Porygon 2", {80, 90, 105, 95, 60}},
        {234, "Stantler", {95, 62, 85, 85, 85}},      {243, "Raikou", {85, 70, 115, 100, 115}},
        {248, "Tyranitar", {134, 110, 95, 100, 61}},  {250, "Ho-oh", {130, 90, 110, 154, 90}},
        {251, "Celebi", {100, 100, 100, 100, 100}},
    };
    for (const Row& row : rows) {
        // Turns the position into an index: Pikachu at 25 is element 24.
        const SpeciesEntry& entry = SpeciesTable()[row.position - 1];
        EXPECT_EQ(entry.name, row.name);
        EXPECT_EQ(entry.base, row.values) << row.name;
        // The row was read by position above; this reads it by name, so both ways in must lead to
        // the same values.
        EXPECT_EQ(Lookup(row.name), row.values) << row.name;
    }
}

// A fingerprint (64-bit FNV-1a) of the whole table as the program sees it:
// every name in order, then its five base values as looked up by name. Any
// edit of a name, a value or the order changes it. After a deliberate change
// of the data, print the new value with the failure message and update it.
TEST(SpeciesTable, WholeTableFingerprint) {
    std::uint64_t hash = 14695981039346656037ULL;
    // XOR comes before the multiplication, which is what makes this FNV-1a and not FNV-1. The
    // product wraps modulo 2^64, which is well defined for unsigned types.
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (const std::string_view name : SpeciesNames()) {
        for (const char c : name) {
            mix(static_cast<unsigned char>(c));
        }
        // A zero byte closes the name, so that its last characters cannot run together with the
        // value bytes that follow.
        mix(0);
        for (int stat = 0; stat < kStatCount; ++stat) {
            const auto value = static_cast<std::uint16_t>(BaseValue(name, stat));
            // Low byte first, taken by shifting and not from memory, so the hash does not depend
            // on the machine's byte order. 230 is mixed in as 0xE6, then 0x00.
            mix(static_cast<unsigned char>(value & 0xFFU));
            mix(static_cast<unsigned char>(value >> 8U));
        }
    }
    EXPECT_EQ(hash, 0xd79112fc67c415b2ULL) << std::hex << "fingerprint now 0x" << hash;
}

// The lookup matches whole names only: case, spaces and punctuation count,
// and a prefix or a longer text is no match.
TEST(SpeciesTable, TextsThatAreNoExactNameGiveZero) {
    const Values zero{};
    // The explicit length 4 keeps the null character in the text. Built from the literal alone,
    // the view would end before it and be "Mew", a listed name.
    for (const std::string_view text : std::initializer_list<std::string_view>{
             "", "bulbasaur", "BULBASAUR", " Bulbasaur", "Bulbasaur ", "Porygon2", "Magamarr", "Magmar", "Ho-Oh",
             "Nidoran", "Mewt", "Bulba", "Celebi\n", std::string_view("Mew\0", 4),
             // The same length and beginning as a name, another last character.
             "Bulbasaux", "Nidoran Femalf", "Ho-oH", "Muc"}) {
        EXPECT_EQ(Lookup(text), zero) << '"' << text << '"';
    }
    // Listed names that share a beginning with another name still give their own row: "Mewtwo"
    // starts with "Mew", and "Porygon" is the start of "Porygon 2".
    EXPECT_EQ(Lookup("Mewtwo"), (Values{110, 90, 154, 90, 130}));
    EXPECT_EQ(Lookup("Porygon"), (Values{60, 70, 85, 75, 40}));
    // The stat indexes just outside each end give 0 even for a listed name.
    EXPECT_EQ(BaseValue("Bulbasaur", -1), 0);
    EXPECT_EQ(BaseValue("Bulbasaur", kStatCount), 0);
}

// Every language's name finds its own row, by the same exact rule as English;
// the base values stay those of the English names.
TEST(SpeciesTable, EachLanguagesNamesFindTheirRowsExactly) {
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        const auto l = static_cast<Language>(language);
        const auto& names = SpeciesNames(l);
        for (std::size_t i = 0; i < kSpeciesCount; ++i) {
            // Also proves the names distinct within each language: if two rows shared one, at
            // least one of them would get the other's index.
            EXPECT_EQ(SpeciesIndex(names[i], l), static_cast<int>(i)) << kLanguageCodes[language] << ' ' << names[i];
            EXPECT_EQ(names[i], SpeciesTable()[i].NameIn(l));
        }
    }
    EXPECT_EQ(SpeciesNames(Language::English), SpeciesNames());
    struct Miss {
        Language language;
        std::string_view text;
    };
    for (const Miss& miss : std::initializer_list<Miss>{{Language::German, "bisasam"},
                                                        {Language::German, "Bisasam "},
                                                        {Language::French, "Salameche"},
                                                        {Language::French, "Salamèch"},
                                                        {Language::Japanese, "ひとかげ"},
                                                        {Language::Japanese, "Hitokage"},
                                                        {Language::Japanese, "ポリゴン2"},
                                                        {Language::Korean, "파이"},
                                                        {Language::German, "Bulbasaur"},
                                                        {Language::English, "Bisasam"}}) {
        EXPECT_EQ(SpeciesIndex(miss.text, miss.language), -1) << miss.text;
    }
    // A name of another language is no English name: the engine's lookups stay English.
    EXPECT_EQ(Lookup("Bisasam"), Values{});
    // Without a language the search is in English, so the same text misses here and gives index 3,
    // the fourth row, when Japanese is named. Likewise "Ho-Oh" is a German name but no English
    // one, where the second h is small.
    EXPECT_EQ(SpeciesIndex("ヒトカゲ"), -1);
    EXPECT_EQ(SpeciesIndex("ヒトカゲ", Language::Japanese), 3);
    EXPECT_EQ(SpeciesIndex("Ho-Oh", Language::German), 249);
}

// Every name with one byte changed, at every position and in every language,
// names no species (unless it is another name of that language): each byte of
// a name counts, at whatever length.
TEST(SpeciesTable, EveryOneByteVariantOfANameFindsNothing) {
    int checked = 0;
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        const auto l = static_cast<Language>(language);
        const auto& names = SpeciesNames(l);
        for (const std::string_view name : names) {
            // Steps through bytes, not characters, so a change inside a multi-byte character may
            // leave text that is not valid UTF-8. The lookup must reject that too.
            for (std::size_t at = 0; at < name.size(); ++at) {
                // Flipping the lowest bit gives the nearest different byte, such as C for B, and
                // it can never equal the original.
                for (const char other : {'4', ' ', static_cast<char>(name[at] ^ 1)}) {
                    std::string variant(name);
                    // Happens where the name already holds that byte, such as the space in "Mr.
                    // Mime"; the text would be unchanged and is not counted as a variant.
                    if (variant[at] == other) {
                        continue;
                    }
                    variant[at] = other;
                    const bool isAName = std::find(names.begin(), names.end(), variant) != names.end();
                    EXPECT_EQ(SpeciesIndex(variant, l) >= 0, isAName) << kLanguageCodes[language] << " " << variant;
                    ++checked;
                }
            }
        }
    }
    // Guards against loops that ran over too little. Each byte gives at most three variants, so
    // this total needs more than 10000 bytes of names.
    EXPECT_GT(checked, 30000);
}

}  // namespace
}  // namespace orvane
