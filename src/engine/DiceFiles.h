// The two dice files: the pre-rolled dice "Random Dice Rolls" with the table the game's dice are
// taken from, and the roll counts "DiceRolls" kept from one run to the next.
#pragma once

#include <string>

#include "platform/Types.h"

constexpr i16 kPreRolledRolls = 1000;
constexpr i16 kPreRolledEntries = 2 * kPreRolledRolls;

// Roll k is entries 2k-1 and 2k; entry 0 is never used.
extern i16 gPreRolledDice[kPreRolledEntries + 1];
// The index of the last entry taken; 0 when none has been taken yet.
extern i16 gPreRolledIndex;
// How many entries of the table hold dice (0 until a table has been drawn or read); the dice are
// taken from entries 1 to this one and then from entry 1 again.
extern i16 gPreRolledCount;

// Draws 1000 new rolls into the table and writes them to "Random Dice Rolls" on the Desktop.
i16 writeRandomDiceRollsFile();
// Reads "Random Dice Rolls" (or "Random Dice Rolls.txt") from the application's folder into the
// table: -1 when read, 0 when it failed (the table in use is then left as it was).
i16 readRandomDiceRollsFile();
// The desktop watches its folders itself: nothing needs to be sent.
i16 notifyFolderChanged(i16 volume, i32 directory);
void loadDiceRollsStats();

// The pre-rolled dice file is read from the application's folder; while this holds a path (tests),
// from that folder instead.
extern std::string gPreRolledFolderOverride;
void saveDiceRollsStats();
