// Drives the legal-move generator the way the search does and describes its candidates.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Position.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/LegalMoveGenerator.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"

namespace generator_test {

// Entry 0 to 27 hold signed counts. They start at zero, so a test lists just the occupied entries.
struct Board {
    i16 rows[28] = {};
};

// Pairs of (entry, signed count): own pieces negative, 26 own bar, 27 opponent bar, 25 own pieces
// not yet entered, 0 opponent pieces not yet entered.
inline Board makeBoard(std::initializer_list<std::pair<int, int>> entries) {
    Board b;
    for (auto [row, count] : entries)
        b.rows[row] = static_cast<i16>(count);
    return b;
}

// The arrays keep the generator's numbering from 1, with slot 0 unused. Entries past steps are
// copied too but belong to no played step.
struct Candidate {
    i16 steps = 0;
    i16 pips = 0;
    i16 from[5] = {};
    i16 die[5] = {};
    u8 hit[5] = {};
    Board after; // with entry 27 holding the opponent's bar after the hits
    i16 oppBarCount = 0;
    i16 hitInHome = 0;
    std::string text; // "8/6 6/5", "bar/20", "4/off"
};

// Adds up own pieces on rows 1 to 26, bar and waiting pieces included, by subtracting negative
// counts: -1 on row 4 and -1 on row 2 give 2.
inline i16 ownPieces(const Board& b) {
    i16 n = 0;
    for (int r = 1; r <= 26; ++r)
        if (b.rows[r] < 0) n = static_cast<i16>(n - b.rows[r]);
    return n;
}

// The two start-of-turn rows the generator reads, by their definitions.
inline void setStartRows(const Board& b) {
    // The rising loop leaves the highest own row here, and the falling one below leaves the
    // lowest. A piece on entry 25 or 26 overrides the rear row with 25: own pieces on 26, 25 and
    // 10 give rear 25 and front 10.
    gOwnRearRow = 1;
    for (int r = 1; r <= 24; ++r)
        if (b.rows[r] < 0) gOwnRearRow = static_cast<i16>(r);
    if (b.rows[26] < 0 || b.rows[25] < 0) gOwnRearRow = 25;
    gOwnFrontRow = 24;
    for (int r = 24; r >= 1; --r)
        if (b.rows[r] < 0) gOwnFrontRow = static_cast<i16>(r);
}

inline std::string describe(const i16* from, const i16* die, i16 steps) {
    std::string s;
    for (i16 k = 1; k <= steps; ++k) {
        if (!s.empty()) s += ' ';
        // A bar entry counts from 25, so a 5 prints bar/20. Targets below 1 print as off, as with
        // a 6 from row 4.
        const i16 f = from[k] == kBarEntryStep ? 25 : from[k];
        s += from[k] == kBarEntryStep ? std::string("bar") : std::to_string(from[k]);
        s += '/';
        s += f - die[k] < 1 ? std::string("off") : std::to_string(f - die[k]);
    }
    return s;
}

// Every candidate of the roll in the generator's order.
inline std::vector<Candidate> enumerate(const Board& start, i16 die1, i16 die2, u8 hitPass = 0) {
    for (int r = 0; r < 28; ++r)
        gEvalBoardIn[r] = start.rows[r];
    setStartRows(start);
    gHitPass = hitPass;
    gFirstHitRow = 0;
    const i16 steps = die1 == die2 ? 4 : 2;
    gStepDie[1] = die1;
    gStepDie[2] = die2;
    gStepDie[3] = die1 == die2 ? die1 : 0;
    gStepDie[4] = die1 == die2 ? die1 : 0;
    gStepsPlayed = steps;
    // The first steps, one per piece on the bar, are fixed as entries. With three on the bar,
    // steps 1 to 3 are entries and step 4 starts from the rear row, 25.
    const i16 onBar = static_cast<i16>(-start.rows[26]);
    for (i16 k = 1; k <= 4; ++k)
        gStepFrom[k] = k <= onBar ? kBarEntryStep : gOwnRearRow;
    gDiceSwapped = 0;
    gGenDone = 0;
    gCandidateReady = 0;
    gLastCandidatePips = 0;
    std::vector<Candidate> out;
    // The cap ends the loop even if gGenDone does not reach -1.
    for (int guard = 0; gGenDone != -1 && guard < 200000; ++guard) {
        gOwnPiecesOnBoard = ownPieces(start);
        gHitInHome = 0;
        nextCandidate(die1, die2);
        // A call may finish without a candidate ready; nothing is recorded then.
        if (gCandidateReady != 255) continue;
        Candidate c;
        // Read back from the generator, because the count can fall below the steps set up when the
        // last piece goes off.
        c.steps = gStepsPlayed;
        c.pips = gPipsPlayed;
        for (int k = 1; k <= 4; ++k) {
            c.from[k] = gStepFrom[k];
            c.die[k] = gStepDie[k];
            c.hit[k] = gStepHit[k];
        }
        // The work board is shared, so it is copied before the next call. Hits are counted in
        // gOppBarCount, which therefore replaces entry 27.
        for (int r = 0; r < 28; ++r)
            c.after.rows[r] = gEvalBoardWork[r];
        c.after.rows[27] = gOppBarCount;
        c.oppBarCount = gOppBarCount;
        c.hitInHome = gHitInHome;
        c.text = describe(c.from, c.die, c.steps);
        out.push_back(c);
    }
    gHitPass = 0;
    return out;
}

inline std::vector<std::string> texts(const std::vector<Candidate>& cs) {
    std::vector<std::string> t;
    for (const Candidate& c : cs)
        t.push_back(c.text);
    return t;
}

} // namespace generator_test
