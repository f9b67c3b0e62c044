// The move search: the hit-recording, escape and main passes over one roll, the scored record of a
// play, the score components and the two seven-slot lists of best plays.
#pragma once

#include "platform/Types.h"

// One step of a listed play, in the mover's numbering.
struct ScoredStep {
    i16 from = 0;     // 25 a piece not yet entered, 26 a piece on the bar
    i16 to = 0;       // 29 when the piece is borne off
    u8 hit = 0;       // 255 when the step hits
    i16 dieIndex = 0; // the entry of gDice the step used
};

struct ScoredMove {
    i16 steps = 0; // 0 in an empty record
    f32 total = 0; // -999 marks an empty or removed record
    i16 pips = 0;
    f32 barScore = 0;
    f32 miscScore = 0;
    f32 blockScore = 0;
    f32 blotScore = 0; // subtracted in the total
    f32 distrScore = 0;
    f32 pointsScore = 0;
    f32 enterScore = 0;
    f32 bonusScore = 0;
    ScoredStep step[5]; // steps 1-4; slot 0 unused; entries beyond steps stay zero
};

constexpr i16 kBestMoveSlots = 7;
constexpr f32 kNoMoveTotal = -999;

extern ScoredMove bestMovesDisplay[kBestMoveSlots]; // unscaled: hints, suggestions, the human's roll
extern ScoredMove bestMoves[kBestMoveSlots]; // scaled by skill and personality: the computer plays slot 0
extern ScoredMove gCandidateMove;            // the record being built for the current candidate
extern const ScoredMove gEmptyMove;

// The score components of the candidate being scored.
extern f32 barScore;
extern f32 miscScore;
extern f32 blockScore;
extern f32 blotScore;
extern f32 distrScore;
extern f32 pointsScore;
extern f32 gEnterScore;
extern f32 gBonusScore;

// Search state.
extern i16 gRollSteps; // 2, or 4 for doubles
extern i16 gRollPips;
extern i16 gMostSteps;
extern i16 gMostPips;
extern u8 gHitPass;     // 255 during the hit-recording pass
extern i16 gEscapePass; // -1 during the escape pass
extern u8 gAllPast;     // 255: no contact, or some play of the roll gets every own piece past

void searchHits(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue);
void searchEscapes(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue);
void searchMoves(i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue);
void testAllPast();
void dropShortMoves();
void combineScores(i16 skill, i16 personality);
// list is bestMoves or bestMovesDisplay; the step arrays are indexed 1-4.
void insertBestMove(ScoredMove* list, const ScoredMove& record, const i16* stepFrom, const i16* stepDie,
                    const u8* stepHit, i16 die0, i16 die1);
// -1 when the record in slot 6 of list duplicates slot index, else 0.
i16 isDuplicateMove(const ScoredMove* list, i16 index);
