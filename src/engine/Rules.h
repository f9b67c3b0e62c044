// The rules of the current variant: one record that every part of the game reads, written by the
// variant's preset around the reading of the variant's statistics file.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

// BackgammonFlavor (key BACKGAMMONFLAVOR, 1-6, default 2).
constexpr i16 kFlavorBackgammon = 1;
constexpr i16 kFlavorVodeVedadu = 2;
constexpr i16 kFlavorDutchBackgammon = 3;
constexpr i16 kFlavorNackgammon = 4;
constexpr i16 kFlavorSheshBesh = 5;
constexpr i16 kFlavorEuropeanVodeVedadu = 6;

// WhoRollsFirst.
constexpr i16 kOpeningRoll = 1;
constexpr i16 kPreviousWinnerStarts = 2;
constexpr i16 kPreviousLoserStarts = 3;

// PiecePlacement.
constexpr i16 kStandardStart = 1;
constexpr i16 kAllOffStart = 2;
constexpr i16 kNackgammonStart = 4;

// ScoringRules.
constexpr i16 kResultTimesCube = 1;
constexpr i16 kVodeVedaduCount = 2;

struct RulesRecord {
    u8 cubeUsed = 0;              // CUBEUSED
    i16 autoDoubleMax = 0;        // AUTODOUBLEMAX: cube level 0-7
    u8 gammonsAllowed = 0;        // GAMMONSALLOWED
    u8 backgammonsAllowed = 0;    // BACKGAMMONSALLOWED
    i16 whoRollsFirst = 1;        // WHOROLLSFIRST
    u8 jacobyRule = 0;            // JACOBYRULE
    i16 skillLevel = 5;           // SKILLLEVEL 1-5
    i16 personality = 2;          // PERSONALITY 1-3
    u8 offerConcessions = 0;      // OFFERCONCESSIONS
    u8 starterRollsAgain = 0;     // the opening roll only decides who starts
    u8 aceHighOnOpening = 0;      // an ace counts 7 in the opening roll
    u8 dutchHittingRule = 0;      // no hit before a piece is home or off
    i16 backgammonFlavor = 2;     // BACKGAMMONFLAVOR
    u8 exactBearOff = 0;          // EXACTBEAROFF
    u8 complementaryDoubles = 0;  // after the chosen doubles, 7 minus them as well
    u8 aceDeuceDoublesStakes = 0; // ACEDEUCEDOUBLESSTAKES: kept and shown, read by no rule
    Str63 variantName;            // the variant's Game menu item text
    u8 aceDeuceRule = 0;          // a 1-2 roll earns chosen doubles and another roll
    u8 exactBearOffInMoves = 0;   // the copy of exactBearOff the move tests read
    u8 fiveMaxOnRow = 0;          // FIVEMAXONROW
    i16 piecePlacement = 1;       // PIECEPLACEMENT
    i16 scoringRules = 1;         // ScoringRules
};

// Which rule options the Preferences dialog offers for the current variant.
struct RuleAvailability {
    u8 cubeUsed = 0; // byte flags: 255 offered
    u8 jacobyRule = 0;
    u8 backgammonsAllowed = 0;
    u8 beaversAllowed = 0;
    u8 offerConcessions = 0;
    u8 autoDoubleMax = 0;
    u8 exactBearOff = 0;
    u8 aceDeuceDoublesStakes = 0;
    u8 fiveMaxOnRow = 0;
    i16 personality = 0;    // -1 offered
    i16 piecePlacement = 0; // -1 offered
};

extern RulesRecord gRules;
extern RuleAvailability gRuleAvailability;

// Makes flavor the current variant: menu check, concede item, variant name, statistics file,
// window title. Called only by the presets.
void setBackgammonFlavor(i16 flavor, i16 menuItem);

void setRulesBackgammon();
void setRulesVodeVedadu();
void setRulesDutchBackgammon();
void setRulesNackgammon();
void setRulesSheshBesh();
void setRulesEuropeanVodeVedadu();
// Runs the preset of a flavor (start-up and the Game menu); nothing for a flavor outside 1-6.
void setRulesForFlavor(i16 flavor);

// -1 when player has a piece on its home points or in its tray.
i16 hasPieceHomeOrOff(i16 player);
