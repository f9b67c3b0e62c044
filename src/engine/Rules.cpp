/*
 * Turns the chosen variant into the rule settings that the game reads. A table holds one preset
 * per flavor, and runPreset applies it in a fixed order: the early values, the option
 * availability, setBackgammonFlavor with its reading of the statistics file, then the late values.
 * The two write groups around that reading decide which settings a stored file can override.
 * hasPieceHomeOrOff stands apart and only looks at the board.
 */
#include "engine/Rules.h"

#include "board/StandIns.h"
#include "engine/Position.h"
#include "engine/StandIns.h"
#include "files/StandIns.h"
#include "shell/StandIns.h"

RulesRecord gRules;
RuleAvailability gRuleAvailability;

namespace {

// The fields a preset writes, in the order of the rules record; learn mode last.
enum PresetField {
    // The position in this list is the index into Preset::values, so a field added or moved here
    // needs the same change in every preset row and a case in writeField.
    kCubeUsed,
    kAutoDoubleMax,
    kGammonsAllowed,
    kBackgammonsAllowed,
    kWhoRollsFirst,
    kJacobyRule,
    kSkillLevel,
    kPersonality,
    kOfferConcessions,
    kStarterRollsAgain,
    kAceHighOnOpening,
    kDutchHittingRule,
    kExactBearOff,
    kComplementaryDoubles,
    kAceDeuceDoublesStakes,
    kAceDeuceRule,
    kExactBearOffInMoves,
    kFiveMaxOnRow,
    kPiecePlacement,
    kScoringRules,
    kLearnMode,
    kPresetFieldCount
};

// B: written before the variant's statistics file is read, so the file may change it;
// A: written after it, so nothing can; N: not written.
enum When : char { B = 'B', A = 'A', N = 'N' };

struct PresetValue {
    i16 value;
    When when;
};

constexpr i16 On = 255;
constexpr i16 Off = 0;

struct Preset {
    // Equal to the preset's index in the table. The menu item is a separate number: flavor 1 has
    // item 7 and flavor 2 has item 6.
    i16 flavor;
    i16 menuItem;
    PresetValue values[kPresetFieldCount];
    RuleAvailability offered;
};

constexpr u8 Yes = 255;
constexpr u8 No = 0;

// clang-format off
const Preset kPresets[7] = {
    {},
    {kFlavorBackgammon, 7,
     {{On, B}, {1, B}, {On, B}, {On, B}, {1, B}, {Off, B}, {5, B}, {2, B}, {On, B}, {Off, B}, {Off, B},
      {Off, B}, {Off, B}, {Off, B}, {Off, A}, {Off, B}, {Off, B}, {Off, B}, {1, A}, {1, B}, {Off, N}},
     {Yes, Yes, Yes, No, Yes, Yes, Yes, No, Yes, -1, 0}},
    {kFlavorVodeVedadu, 6,
     {{Off, A}, {1, A}, {Off, A}, {Off, A}, {1, B}, {Off, A}, {5, B}, {2, A}, {Off, A}, {On, B}, {On, B},
      {Off, B}, {Off, A}, {Off, B}, {Off, A}, {On, B}, {Off, B}, {Off, A}, {2, A}, {2, B}, {Off, B}},
     {No, No, No, No, No, No, No, No, No, 0, 0}},
    {kFlavorDutchBackgammon, 8,
     {{Off, A}, {1, B}, {On, B}, {Off, A}, {1, B}, {Off, A}, {5, B}, {2, A}, {Off, A}, {On, B}, {Off, B},
      {On, B}, {Off, A}, {Off, B}, {Off, A}, {Off, B}, {Off, B}, {Off, A}, {2, A}, {1, B}, {Off, B}},
     {No, No, No, No, No, Yes, No, No, No, 0, 0}},
    {kFlavorNackgammon, 9,
     {{On, B}, {1, B}, {On, B}, {On, B}, {1, B}, {On, B}, {5, B}, {2, B}, {On, B}, {Off, B}, {Off, B},
      {Off, B}, {Off, B}, {Off, B}, {Off, A}, {Off, B}, {Off, B}, {Off, B}, {4, A}, {1, B}, {Off, N}},
     {Yes, Yes, Yes, No, Yes, Yes, Yes, No, Yes, -1, 0}},
    {kFlavorSheshBesh, 10,
     {{Off, A}, {1, A}, {On, A}, {On, A}, {1, B}, {Off, A}, {5, B}, {2, A}, {Off, A}, {On, B}, {Off, B},
      {Off, B}, {Off, A}, {Off, B}, {Off, A}, {Off, B}, {Off, B}, {Off, A}, {1, A}, {1, B}, {Off, B}},
     {No, No, No, No, No, No, No, No, No, 0, 0}},
    {kFlavorEuropeanVodeVedadu, 11,
     {{Off, A}, {1, A}, {Off, A}, {Off, A}, {1, B}, {Off, A}, {5, B}, {2, A}, {Off, A}, {On, B}, {On, B},
      {Off, B}, {On, A}, {On, B}, {Off, A}, {On, B}, {On, B}, {Off, A}, {1, B}, {1, B}, {Off, B}},
     {No, No, No, No, No, No, No, No, No, 0, -1}},
};
// clang-format on

void writeField(PresetField field, i16 value) {
    // On is 255 and fits the byte flags; fields that hold a number take the unnarrowed value
    // instead.
    u8 flag = static_cast<u8>(value);
    switch (field) {
    case kCubeUsed:
        gRules.cubeUsed = flag;
        break;
    case kAutoDoubleMax:
        gRules.autoDoubleMax = value;
        break;
    case kGammonsAllowed:
        gRules.gammonsAllowed = flag;
        break;
    case kBackgammonsAllowed:
        gRules.backgammonsAllowed = flag;
        break;
    case kWhoRollsFirst:
        gRules.whoRollsFirst = value;
        break;
    case kJacobyRule:
        gRules.jacobyRule = flag;
        break;
    case kSkillLevel:
        gRules.skillLevel = value;
        break;
    case kPersonality:
        gRules.personality = value;
        break;
    case kOfferConcessions:
        gRules.offerConcessions = flag;
        break;
    case kStarterRollsAgain:
        gRules.starterRollsAgain = flag;
        break;
    case kAceHighOnOpening:
        gRules.aceHighOnOpening = flag;
        break;
    case kDutchHittingRule:
        gRules.dutchHittingRule = flag;
        break;
    case kExactBearOff:
        gRules.exactBearOff = flag;
        break;
    case kComplementaryDoubles:
        gRules.complementaryDoubles = flag;
        break;
    case kAceDeuceDoublesStakes:
        gRules.aceDeuceDoublesStakes = flag;
        break;
    case kAceDeuceRule:
        gRules.aceDeuceRule = flag;
        break;
    case kExactBearOffInMoves:
        gRules.exactBearOffInMoves = flag;
        break;
    case kFiveMaxOnRow:
        gRules.fiveMaxOnRow = flag;
        break;
    case kPiecePlacement:
        gRules.piecePlacement = value;
        break;
    case kScoringRules:
        gRules.scoringRules = value;
        break;
    case kLearnMode:
        // Learn mode lives in its own record, not in gRules.
        gLearnMode.learnMode = flag;
        break;
    case kPresetFieldCount:
        break;
    }
}

void writeGroup(const Preset& preset, When when) {
    for (int field = 0; field < kPresetFieldCount; ++field) {
        // Fields marked N match neither call and keep their present value, as learn mode does in
        // the Backgammon and Nackgammon presets.
        if (preset.values[field].when == when)
            writeField(static_cast<PresetField>(field), preset.values[field].value);
    }
}

// The flavor indexes the table directly, so it must be 1 to 6; entry 0 is an empty filler.
void runPreset(i16 flavor) {
    const Preset& preset = kPresets[flavor];
    writeGroup(preset, B);
    gRuleAvailability = preset.offered;
    setBackgammonFlavor(preset.flavor, preset.menuItem);
    // Must stay behind the file reading. Cube use shows the difference: the Backgammon preset
    // writes On early, so a stored value may replace it, while the Shesh Besh preset writes Off
    // here and ends with Off whatever was loaded.
    writeGroup(preset, A);
}

} // namespace

void setBackgammonFlavor(i16 flavor, i16 menuItem) {
    gRules.backgammonFlavor = flavor;
    // Menus are numbered by language in steps of a hundred, so language 2 gives menu 203.
    const i16 gameMenu = static_cast<i16>(gProgram.language * 100 + 3);
    // Going over all six variant items removes the old check mark and leaves one on the current
    // item.
    for (i16 item = 6; item <= 11; ++item)
        checkMenuItem(gameMenu, item, item == menuItem ? -1 : 0);
    setMenuItemEnabled(gameMenu, 4, flavor == kFlavorBackgammon ? -1 : 0);
    setVariantName(menuItem);
    loadGameStatsFile();
    setBoardWindowTitle();
}

void setRulesBackgammon() {
    runPreset(kFlavorBackgammon);
}
void setRulesVodeVedadu() {
    runPreset(kFlavorVodeVedadu);
}
void setRulesDutchBackgammon() {
    runPreset(kFlavorDutchBackgammon);
}
void setRulesNackgammon() {
    runPreset(kFlavorNackgammon);
}
void setRulesSheshBesh() {
    runPreset(kFlavorSheshBesh);
}
void setRulesEuropeanVodeVedadu() {
    runPreset(kFlavorEuropeanVodeVedadu);
}

void setRulesForFlavor(i16 flavor) {
    // The range test protects the table index in runPreset; a flavor outside it leaves the rules
    // unchanged.
    if (flavor >= kFlavorBackgammon && flavor <= kFlavorEuropeanVodeVedadu) runPreset(flavor);
}

i16 hasPieceHomeOrOff(i16 player) {
    // Home is rows 1 to 6 for player 0 and rows 19 to 24 for player 1.
    const i16 first = player == 0 ? 1 : 19;
    for (i16 row = first; row < first + 6; ++row) {
        // The owner has to match too, since opposing pieces can stand on these rows.
        if (gBoardRows[row].owner == player && gBoardRows[row].count > 0) return -1;
    }
    // Reached when the home rows hold none of the player's pieces; one piece in the tray is then
    // enough.
    return gBoardRows[trayRow(player)].count > 0 ? -1 : 0;
}
