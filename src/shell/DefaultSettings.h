// The built-in defaults of every preference, before the preferences file is read, and the
// beginners' preset.
#pragma once

// Writes the built-in defaults; settings without one (SPEECHRECOGNITION, AUTOMATICROLLS,
// USEFILEDICE, ASKTOSWAPDICE, LEARNMODE, the remaining rules, the update-check record) keep theirs.
void setDefaultSettings();
// The defaults, then skill 1, personality 1, no cube, automatic rolls, moves and passes, possible
// moves shown and piece speed 6.
void setBeginnerSettings();
