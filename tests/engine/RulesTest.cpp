// The six variants' presets, the values a statistics file may change, and the home-board test of
// the Dutch hitting rule.
#include "GameFixture.h"
#include "platform/Menus.h"

namespace {

// Every field a preset writes, as a statistics file could hold it.
enum Field {
    // These values index kFieldNames and the rows of kPresets, so all three must keep one order
    // and FieldCount must stay last. A new field also needs a case in readField, an assignment in
    // writeEveryField and, if it is a number, an entry in isFlag.
    CubeUsed,
    AutoDoubleMax,
    Gammons,
    Backgammons,
    WhoRollsFirst,
    Jacoby,
    Skill,
    Personality,
    OfferConcessions,
    StarterRollsAgain,
    AceHigh,
    Dutch,
    ExactBearOff,
    Complementary,
    AceDeuceStakes,
    AceDeuceRule,
    ExactInMoves,
    FiveMax,
    Placement,
    Scoring,
    LearnMode,
    FieldCount
};
// Used in failure messages only. The size is fixed at FieldCount, so a forgotten name would leave
// a null pointer at the end and not a compile error.
const char* const kFieldNames[FieldCount] = {
    "cubeUsed",           "autoDoubleMax",        "gammonsAllowed",
    "backgammonsAllowed", "whoRollsFirst",        "jacobyRule",
    "skillLevel",         "personality",          "offerConcessions",
    "starterRollsAgain",  "aceHighOnOpening",     "dutchHittingRule",
    "exactBearOff",       "complementaryDoubles", "aceDeuceDoublesStakes",
    "aceDeuceRule",       "exactBearOffInMoves",  "fiveMaxOnRow",
    "piecePlacement",     "scoringRules",         "learnMode"};

// Lets the tests walk the fields in a loop. Learn mode is the one value that lives outside gRules.
i16 readField(Field f) {
    switch (f) {
    case CubeUsed:
        return gRules.cubeUsed;
    case AutoDoubleMax:
        return gRules.autoDoubleMax;
    case Gammons:
        return gRules.gammonsAllowed;
    case Backgammons:
        return gRules.backgammonsAllowed;
    case WhoRollsFirst:
        return gRules.whoRollsFirst;
    case Jacoby:
        return gRules.jacobyRule;
    case Skill:
        return gRules.skillLevel;
    case Personality:
        return gRules.personality;
    case OfferConcessions:
        return gRules.offerConcessions;
    case StarterRollsAgain:
        return gRules.starterRollsAgain;
    case AceHigh:
        return gRules.aceHighOnOpening;
    case Dutch:
        return gRules.dutchHittingRule;
    case ExactBearOff:
        return gRules.exactBearOff;
    case Complementary:
        return gRules.complementaryDoubles;
    case AceDeuceStakes:
        return gRules.aceDeuceDoublesStakes;
    case AceDeuceRule:
        return gRules.aceDeuceRule;
    case ExactInMoves:
        return gRules.exactBearOffInMoves;
    case FiveMax:
        return gRules.fiveMaxOnRow;
    case Placement:
        return gRules.piecePlacement;
    case Scoring:
        return gRules.scoringRules;
    case LearnMode:
        return gLearnMode.learnMode;
    case FieldCount:
        break;
    }
    // Matches no expected value in these tests, so a field without a case fails its comparison.
    return -999;
}

// A statistics file that holds a value for every field: flags become 7, numbers 77, so what the
// file left standing is recognisable.
void writeEveryField() {
    // Neither 7 nor 77 occurs in kPresets, so a field that still holds one of them was not written
    // by the preset afterwards.
    gRules.cubeUsed = gRules.gammonsAllowed = gRules.backgammonsAllowed = gRules.jacobyRule = 7;
    gRules.offerConcessions = gRules.starterRollsAgain = gRules.aceHighOnOpening = gRules.dutchHittingRule =
        7;
    gRules.exactBearOff = gRules.complementaryDoubles = gRules.aceDeuceDoublesStakes = gRules.aceDeuceRule =
        7;
    gRules.exactBearOffInMoves = gRules.fiveMaxOnRow = gLearnMode.learnMode = 7;
    gRules.autoDoubleMax = gRules.whoRollsFirst = gRules.skillLevel = gRules.personality = 77;
    gRules.piecePlacement = gRules.scoringRules = 77;
}
// Must agree with writeEveryField: the six fields named here are those that get 77, and the rest,
// learn mode included, get 7.
bool isFlag(Field f) {
    return !(f == AutoDoubleMax || f == WhoRollsFirst || f == Skill || f == Personality || f == Placement ||
             f == Scoring);
}

// What each preset writes, and whether before (B) or after (A) the statistics file; "-" is not
// written. One row per field, the variants in flavour order 1-6.
struct Entry {
    i16 value;
    // B means that the file can override the preset, A that the preset has the last word. For '-'
    // the value beside it is ignored.
    char when;
};
constexpr i16 on = 255;
constexpr i16 off = 0;
// Example: cubeUsed is {on, 'B'} for flavor 1, so a file that says 7 leaves 7; for flavor 2 it is
// {off, 'A'}, so the same file ends in 0.
const Entry kPresets[FieldCount][6] = {
    /* cubeUsed */ {{on, 'B'}, {off, 'A'}, {off, 'A'}, {on, 'B'}, {off, 'A'}, {off, 'A'}},
    /* autoDoubleMax */ {{1, 'B'}, {1, 'A'}, {1, 'B'}, {1, 'B'}, {1, 'A'}, {1, 'A'}},
    /* gammons */ {{on, 'B'}, {off, 'A'}, {on, 'B'}, {on, 'B'}, {on, 'A'}, {off, 'A'}},
    /* backgammons */ {{on, 'B'}, {off, 'A'}, {off, 'A'}, {on, 'B'}, {on, 'A'}, {off, 'A'}},
    /* whoRollsFirst */ {{1, 'B'}, {1, 'B'}, {1, 'B'}, {1, 'B'}, {1, 'B'}, {1, 'B'}},
    /* jacoby */ {{off, 'B'}, {off, 'A'}, {off, 'A'}, {on, 'B'}, {off, 'A'}, {off, 'A'}},
    /* skill */ {{5, 'B'}, {5, 'B'}, {5, 'B'}, {5, 'B'}, {5, 'B'}, {5, 'B'}},
    /* personality */ {{2, 'B'}, {2, 'A'}, {2, 'A'}, {2, 'B'}, {2, 'A'}, {2, 'A'}},
    /* offerConcessions */ {{on, 'B'}, {off, 'A'}, {off, 'A'}, {on, 'B'}, {off, 'A'}, {off, 'A'}},
    /* starterRollsAgain */ {{off, 'B'}, {on, 'B'}, {on, 'B'}, {off, 'B'}, {on, 'B'}, {on, 'B'}},
    /* aceHigh */ {{off, 'B'}, {on, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {on, 'B'}},
    /* dutch */ {{off, 'B'}, {off, 'B'}, {on, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}},
    /* exactBearOff */ {{off, 'B'}, {off, 'A'}, {off, 'A'}, {off, 'B'}, {off, 'A'}, {on, 'A'}},
    /* complementary */ {{off, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {on, 'B'}},
    /* aceDeuceStakes */ {{off, 'A'}, {off, 'A'}, {off, 'A'}, {off, 'A'}, {off, 'A'}, {off, 'A'}},
    /* aceDeuceRule */ {{off, 'B'}, {on, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {on, 'B'}},
    /* exactInMoves */ {{off, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {off, 'B'}, {on, 'B'}},
    /* fiveMax */ {{off, 'B'}, {off, 'A'}, {off, 'A'}, {off, 'B'}, {off, 'A'}, {off, 'A'}},
    /* placement */ {{1, 'A'}, {2, 'A'}, {2, 'A'}, {4, 'A'}, {1, 'A'}, {1, 'B'}},
    /* scoring */ {{1, 'B'}, {2, 'B'}, {1, 'B'}, {1, 'B'}, {1, 'B'}, {1, 'B'}},
    /* learnMode */ {{0, '-'}, {off, 'B'}, {off, 'B'}, {0, '-'}, {off, 'B'}, {off, 'B'}},
};

// The options the Preferences dialog offers, by variant: cube, Jacoby, backgammons, beavers,
// concessions, automatic doubles, exact bear-off, ace-deuce stakes, five-max, personality, placement.
const RuleAvailability kOffered[6] = {
    {255, 255, 255, 0, 255, 255, 255, 0, 255, -1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0},
    {255, 255, 255, 0, 255, 255, 255, 0, 255, -1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
};

// Compares the members one by one and by exact value, so an offer of 255 and one of -1 count as
// different. A member added to RuleAvailability goes unchecked until it is added here.
bool sameOffer(const RuleAvailability& a, const RuleAvailability& b) {
    return a.cubeUsed == b.cubeUsed && a.jacobyRule == b.jacobyRule &&
           a.backgammonsAllowed == b.backgammonsAllowed && a.beaversAllowed == b.beaversAllowed &&
           a.offerConcessions == b.offerConcessions && a.autoDoubleMax == b.autoDoubleMax &&
           a.exactBearOff == b.exactBearOff && a.aceDeuceDoublesStakes == b.aceDeuceDoublesStakes &&
           a.fiveMaxOnRow == b.fiveMaxOnRow && a.personality == b.personality &&
           a.piecePlacement == b.piecePlacement;
}

// What the rules looked like when the statistics file was read.
RulesRecord gRulesAtFile;
// Learn mode needs its own snapshot because it is not part of RulesRecord.
i16 gLearnModeAtFile = 0;
RuleAvailability gOfferAtFile;
int gFileReads = 0;
// Stands in for the file through gLoadGameStatsFileHook. The snapshots must come before
// writeEveryField; taken after it, they would show the file's own values and not what the preset
// had written so far.
void statsFileWithEveryKey() {
    ++gFileReads;
    gRulesAtFile = gRules;
    gLearnModeAtFile = gLearnMode.learnMode;
    gOfferAtFile = gRuleAvailability;
    writeEveryField();
}

class Rules : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The counter is a global and would otherwise carry over from the test before.
        gFileReads = 0;
    }
    // A state no preset leaves, so every written field shows.
    static void scramble() {
        writeEveryField();
        // Overrides the 7 that writeEveryField has just set, so that a preset which leaves learn
        // mode alone is recognised by 99.
        gLearnMode.learnMode = 99;
        gRules.backgammonFlavor = 0;
        gRuleAvailability = RuleAvailability{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    }
};

TEST_F(Rules, EveryPresetWithoutAStatisticsFile) {
    for (i16 flavor = 1; flavor <= 6; ++flavor) {
        // Scrambled anew for each flavor; otherwise a value left by the previous preset could pass
        // for one that this preset should have written.
        scramble();
        setRulesForFlavor(flavor);
        EXPECT_EQ(gRules.backgammonFlavor, flavor);
        EXPECT_TRUE(sameOffer(gRuleAvailability, kOffered[flavor - 1])) << "flavor " << flavor;
        for (int f = 0; f < FieldCount; ++f) {
            const Entry e = kPresets[f][flavor - 1];
            // Flavors 1 and 4 do not write learn mode, so the 99 from scramble must still be
            // there.
            const i16 expected = e.when == '-' ? 99 : e.value;
            EXPECT_EQ(readField(Field(f)), expected) << kFieldNames[f] << " in flavor " << flavor;
        }
    }
}

TEST_F(Rules, StatisticsFileChangesOnlyWhatIsWrittenBeforeIt) {
    gLoadGameStatsFileHook = statsFileWithEveryKey;
    for (i16 flavor = 1; flavor <= 6; ++flavor) {
        scramble();
        setRulesForFlavor(flavor);
        // The counter is not reset within the loop, so equality with the flavor means exactly one
        // read per preset.
        EXPECT_EQ(gFileReads, flavor);
        // The flavour and the offered options are in place when the file is read.
        EXPECT_EQ(gRulesAtFile.backgammonFlavor, flavor);
        EXPECT_TRUE(sameOffer(gOfferAtFile, kOffered[flavor - 1])) << "flavor " << flavor;
        for (int f = 0; f < FieldCount; ++f) {
            const Entry e = kPresets[f][flavor - 1];
            const i16 fileValue = isFlag(Field(f)) ? 7 : 77;
            // Both 'B' and '-' fields end with the file's value, since nothing is written to them
            // after the read. For flavor 2, jacobyRule (A) ends as 0 and starterRollsAgain (B) as
            // 7.
            const i16 expected = e.when == 'A' ? e.value : fileValue;
            EXPECT_EQ(readField(Field(f)), expected) << kFieldNames[f] << " in flavor " << flavor;
        }
    }
    // B values are written before the file: the file saw them.
    scramble();
    setRulesVodeVedadu();
    EXPECT_EQ(gRulesAtFile.starterRollsAgain, 255);
    EXPECT_EQ(gRulesAtFile.scoringRules, 2);
    EXPECT_EQ(gLearnModeAtFile, 0);
    // This 7 comes from scramble and not from the file, because the snapshot is taken before the
    // file's values are written.
    EXPECT_EQ(gRulesAtFile.cubeUsed, 7); // an A value is not yet written
}

void backgammonFileWithCubeJacobyAndAllOff() {
    gRules.cubeUsed = 255;
    gRules.jacobyRule = 255;
    gRules.piecePlacement = kAllOffStart;
}
void vedaduFileWithCubeAndSkill3() {
    gRules.cubeUsed = 255;
    gRules.skillLevel = 3;
}

TEST_F(Rules, FilesThatTryToChangeWhatDefinesAVariant) {
    gLoadGameStatsFileHook = backgammonFileWithCubeJacobyAndAllOff;
    setRulesBackgammon();
    // The cube and the Jacoby rule are B values in this variant, so the file may turn Jacoby on
    // although the preset has it off. The placement is an A value and returns to the standard
    // start.
    EXPECT_EQ(gRules.cubeUsed, 255);
    EXPECT_EQ(gRules.jacobyRule, 255);
    EXPECT_EQ(gRules.piecePlacement, kStandardStart);

    gLoadGameStatsFileHook = vedaduFileWithCubeAndSkill3;
    setRulesVodeVedadu();
    // The cube is switched off again after the read, while the skill level, preset to 5
    // beforehand, keeps the file's 3.
    EXPECT_EQ(gRules.cubeUsed, 0);
    EXPECT_EQ(gRules.skillLevel, 3);

    gLoadGameStatsFileHook = backgammonFileWithCubeJacobyAndAllOff;
    setRulesEuropeanVodeVedadu();
    // This is the one preset that writes the placement before the read, so here the same file does
    // change it.
    EXPECT_EQ(gRules.piecePlacement, kAllOffStart);
}

TEST_F(Rules, LearnModeAndBeaversSurviveWherePresetsLeaveThem) {
    gLearnMode.learnMode = 255;
    gCube.beaversAllowed = 255;
    setRulesBackgammon();
    // These two presets never touch learn mode, so a setting made earlier outlives a change of
    // variant; the third preset switches it off.
    EXPECT_EQ(gLearnMode.learnMode, 255);
    setRulesNackgammon();
    EXPECT_EQ(gLearnMode.learnMode, 255);
    setRulesVodeVedadu();
    EXPECT_EQ(gLearnMode.learnMode, 0);
    EXPECT_EQ(gCube.beaversAllowed, 255);
}

TEST_F(Rules, UnknownFlavorRunsNoPreset) {
    scramble();
    gRules.backgammonFlavor = 2;
    // With the hook in place, a preset run by mistake would show up as a file read as well as in
    // the stored flavor.
    gLoadGameStatsFileHook = statsFileWithEveryKey;
    setRulesForFlavor(0);
    setRulesForFlavor(7);
    EXPECT_EQ(gFileReads, 0);
    EXPECT_EQ(gRules.backgammonFlavor, 2);
}

TEST_F(Rules, HasPieceHomeOrOff) {
    struct Case {
        const char* what;
        std::initializer_list<Stack> stacks;
        i16 player, expected;
    };
    // setPosition fills the trays, so each case that must have nothing off places all 15.
    const Case cases[] = {
        {"one piece off, none home", {{0, 7, 14}, {1, 19, 15}}, 0, -1},
        {"points 7-24, bar and start row only",
         {{0, 7, 10}, {0, 24, 3}, {0, 26, 1}, {0, 0, 1}, {1, 19, 15}},
         0,
         0},
        {"one piece on point 1", {{0, 1, 1}, {0, 13, 14}, {1, 19, 15}}, 0, -1},
        {"player 1 home on 24", {{1, 24, 1}, {1, 12, 14}, {0, 6, 15}}, 1, -1},
        {"player 1 on 1-18 only", {{1, 18, 15}, {0, 19, 15}}, 1, 0},
    };
    for (const Case& c : cases) {
        setPosition(c.stacks);
        EXPECT_EQ(hasPieceHomeOrOff(c.player), c.expected) << c.what;
    }
}

TEST_F(Rules, PresetChecksItsVariantAndOffersConcedingInBackgammonOnly) {
    gProgram.language = 1;
    const i16 gameMenu = 103;
    newMenu(gameMenu, "Game");
    const char* const items[] = {"New Game",   "New Session", "-",          "Concede",
                                 "-",          "Zora Zezizo", "Backgammon", "Dutch",
                                 "Nackgammon", "Shesh Besh",  "European"};
    // Items are numbered from 1 in the order they are appended, so the order of the titles decides
    // what the numbers below mean.
    for (const char* item : items)
        appendMenuItem(gameMenu, item);
    struct Case {
        i16 flavor, item;
        bool concede;
    };
    // Flavor numbers and menu positions differ: flavor 1 is item 7 and flavor 2 is item 6.
    // Nackgammon has no Concede item enabled although its preset turns offerConcessions on, so the
    // two settings are separate.
    const Case cases[] = {{1, 7, true},  {2, 6, false},  {3, 8, false},
                          {4, 9, false}, {5, 10, false}, {6, 11, false}};
    for (const Case& c : cases) {
        setRulesForFlavor(c.flavor);
        // The same menu serves all six flavors, so this also proves that the previous variant's
        // check mark is removed.
        for (i16 item = 6; item <= 11; ++item)
            EXPECT_EQ(isMenuItemChecked(gameMenu, item), item == c.item) << "flavor " << c.flavor;
        EXPECT_EQ(isMenuItemEnabled(gameMenu, 4), c.concede) << "flavor " << c.flavor;
        // The variant's name must equal its menu title; the array counts from 0 and the menu from
        // 1.
        EXPECT_EQ(gRules.variantName.str(), items[c.item - 1]) << "flavor " << c.flavor;
    }
    disposeMenu(gameMenu);
}

} // namespace
