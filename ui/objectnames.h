// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The object names of the window and its controls: how tests and tools find them.
#pragma once

#include <QLatin1String>
#include <QString>

#include <array>

#include "engine/stats.h"

namespace orvane::objectname {

inline constexpr const char* orvaneform = "orvaneform";
inline constexpr const char* client = "client";  // the client area below the menu bar
inline constexpr const char* pokemonlbl = "pokemonlbl";
inline constexpr const char* pokemoncmb = "pokemoncmb";
inline constexpr const char* levellbl = "levellbl";
inline constexpr const char* leveltxt = "leveltxt";
inline constexpr const char* Option1 = "Option1";  // indexed: Wild, Fully Trained
inline constexpr const char* orvanecmd = "orvanecmd";
inline constexpr const char* resetcmd = "resetcmd";
inline constexpr const char* dvlbl = "dvlbl";
inline constexpr const char* statlbl = "statlbl";  // indexed: the five rows, then the two column headings
inline constexpr const char* stattxt = "stattxt";
inline constexpr const char* efforttxt = "efforttxt";
// A row's DV labels, indexed by the DV.
inline constexpr std::array<const char*, kStatCount> kDvLabelRows = {"attackdv", "defensedv", "speattdv", "spedefdv",
                                                                     "speeddv"};
inline constexpr const char* optionsmnu = "optionsmnu";
inline constexpr const char* recalcmenu = "recalcmenu";
inline constexpr const char* Spacer = "Spacer";
inline constexpr const char* simplemnu = "simplemnu";
inline constexpr const char* complexmnu = "complexmnu";

// The name of one of an array of controls: "stattxt(2)".
inline QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace orvane::objectname
