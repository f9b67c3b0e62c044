/*
 * Answers one numbered request about a position. evaluateMove copies the board and context into
 * globals, then hands over to the move search, the doubling and take decisions, or the concession,
 * who-is-ahead and blot-risk answers. Results are left in globals, since the return value carries
 * nothing. Where a branch here reads analysis values itself, it runs analysePosition first, with
 * gFullAnalysis already at -1.
 */
#include "evaluation/EvaluateMove.h"

#include <cstdint>

#include "doubling/StandIns.h"
#include "engine/GameState.h"
#include "engine/NumberForm.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"
#include "shell/StandIns.h"

EvalContext gEvalContext;
SignedBoard gEvalBoardIn = {};
SignedBoard gEvalBoardBefore = {};
SignedBoard gEvalBoardWork = {};
SignedBoard gEvalBoardFlipped = {};
i16 gFullAnalysis = 0;

void chooseMove(i16 hintFlag, i16 die1, i16 die2, i16 firstMove, i16 skill, i16 personality, i16 cubeValue) {
    // 1. Fresh flags for this roll.
    gHitPass = 0;
    // Has to be set before analysePosition, which takes it as the request for hit chances and blot
    // risks.
    gFullAnalysis = -1;
    // 2. The start-of-turn features.
    analysePosition(skill);
    // 3. The cube-style pip assessment two scoring terms read.
    determinePipDeltaAdj(hintFlag, skill);
    // 4-6. The main search must see the first hit row and the all-past flag of the same roll.
    searchHits(die1, die2, firstMove, skill, personality, cubeValue);
    searchEscapes(die1, die2, firstMove, skill, personality, cubeValue);
    searchMoves(die1, die2, firstMove, skill, personality, cubeValue);
}

// Shows the two risks as they stand in the globals, so analysePosition must have run for this
// board.
static void showBlotRiskAlert() {
    Str255 text("C blot risk:");
    text += numberForm(static_cast<double>(gOwnBlotRisk));
    text += "\r";
    text += "H blot risk:";
    text += numberForm(static_cast<double>(gOppBlotRisk));
    alertMessage(text.view());
}

i16 evaluateMove(EvalRequest request, const SignedBoard& board, const EvalContext& context, i16 player,
                 i16 hintFlag, i16 skill, i16 personality) {
    // Slots 0 and 25 to 27 hold pieces that are not on rows 1 to 24, so all 28 are copied.
    for (int i = 0; i < 28; ++i) {
        gEvalBoardIn[i] = board[i];
        gEvalBoardBefore[i] = board[i];
    }
    gEvalContext = context;
    const EvalContext& c = gEvalContext;

    switch (request) {
    // The casts keep the low byte with its sign: 0x0100 gives 0 and 0x00FF gives -1.
    case EvalChooseMove: {
        // Only the low byte of the opening flag counts, as a signed value.
        i16 firstMove = static_cast<int8_t>(static_cast<uint8_t>(c.openingFlag & 0xFF));
        chooseMove(hintFlag, c.die0, c.die1, firstMove, skill, personality, c.cubeValue);
        break;
    }
    case EvalOfferDouble:
        gFullAnalysis = -1;
        shouldDouble(hintFlag, skill, c.cubeValue, personality, c.cubeOwner);
        break;
    case EvalTakeOrDrop:
        gFullAnalysis = -1;
        decideTake(hintFlag, skill, personality);
        gFullAnalysis = -1;
        gGameState.aiTakes = gTakeVerdict;
        break;
    case EvalConcedeCost:
        gFullAnalysis = -1;
        analysePosition(skill);
        gGameState.concessionValue = concedeAnalysis(player, gEvalBoardWork);
        break;
    case EvalWhoIsAhead:
        gFullAnalysis = -1;
        whoIsAhead(hintFlag, player, skill);
        break;
    case EvalConcedeGammon:
        // Cleared first so that a yes from an earlier request cannot linger.
        gGameState.aiConcedes = 0;
        gFullAnalysis = -1;
        analysePosition(skill);
        gGameState.concessionValue = concedeGammonValue();
        break;
    case EvalBlotRiskAlert:
        gFullAnalysis = -1;
        analysePosition(skill);
        showBlotRiskAlert();
        break;
    // EvalNothing and unknown numbers end here, with the stored board and context already
    // replaced.
    default:
        break;
    }
    return 0;
}
