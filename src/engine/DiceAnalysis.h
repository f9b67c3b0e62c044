// The "Dice Rolls Analysis" report: how fair the dice have been, from the roll counts.
#pragma once

#include <string>

#include "platform/Types.h"

using DiceRollCounts = i32[2][7][7];

// The report's 77 lines, each ended by a carriage return.
std::string buildDiceRollsAnalysis(const DiceRollCounts& counts);
// Writes the report as "Dice Rolls Analysis" into the user's Desktop folder; nothing is shown.
void showDiceRollsAnalysis(const DiceRollCounts& counts);
