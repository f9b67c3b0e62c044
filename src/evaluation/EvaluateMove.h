// The computer opponent's single entry: every question put to it is a numbered request, answered
// in program-wide places (the best-move lists, fields of gGameState, the message line, an alert).
#pragma once

#include "engine/Position.h"
#include "platform/Types.h"

// EvalRequest: the first argument of evaluateMove; any other value behaves as EvalNothing.
using EvalRequest = i16;
constexpr EvalRequest EvalChooseMove = 1;
constexpr EvalRequest EvalOfferDouble = 2;
constexpr EvalRequest EvalTakeOrDrop = 3;
constexpr EvalRequest EvalNothing = 4;
constexpr EvalRequest EvalConcedeCost = 5;
constexpr EvalRequest EvalWhoIsAhead = 6;
constexpr EvalRequest EvalConcedeGammon = 7;
constexpr EvalRequest EvalBlotRiskAlert = 8;

// The cube and dice passed with each request, copied at entry.
struct EvalContext {
    i16 cubeValue = 1;   // 1, 2, 4, ...
    i16 cubeOwner = 2;   // CubeHolder: 0, 1, 2 = centre
    i16 die0 = 0;        // 1-6
    i16 die1 = 0;        // 1-6, equal to die0 for doubles
    i16 openingFlag = 0; // only the low byte counts, as a signed value: non-zero for the first play
};

// State carried from one request to the next: every request copies its board and runs its own
// analysis, and all features, flags and working tables are rebuilt from that. What a request reads
// of earlier ones is only:
// - gFarBehind, left by the last move search and read by the next analysis' plan choice;
// - the cube view selected by the doubling judgement's last shortcut, which request 1's pip
//   assessment runs in;
// - the opening-book draw of the game in gGameState;
// - the two best-move lists, which only request 1 rewrites.
// With those equal, the same request on the same board gives the same results.
extern EvalContext gEvalContext; // the context of the request in progress (or the last one)

// The evaluation boards, SignedBoards seen from the side judged (own pieces negative).
extern SignedBoard gEvalBoardIn;      // the position as received; unchanged during a request
extern SignedBoard gEvalBoardBefore;  // the position before any candidate move
extern SignedBoard gEvalBoardWork;    // the board under analysis; the generator plays candidates on it
extern SignedBoard gEvalBoardFlipped; // the position from the opponent's side

// -1 asks the position analysis for the hit chances and blot risks.
extern i16 gFullAnalysis;

// Always 0; the results are left in their places.
i16 evaluateMove(EvalRequest request, const SignedBoard& board, const EvalContext& context, i16 player,
                 i16 hintFlag, i16 skill, i16 personality);

// The body of request 1: analysis, cube-style pip assessment, the hit, escape and main searches.
void chooseMove(i16 hintFlag, i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue);
