// Routines of the doubling judgement that other folders call before it provides them.
#pragma once

#include "doubling/BearOffSolver.h"
#include "doubling/RemainingRolls.h"
#include "engine/Position.h"

// Cube and concession judgement behind evaluateMove.
extern f32 PipDeltaAdj;        // the own pip lead as the cube assessment adjusts it
extern u8 gTakeVerdict;        // 255 take, 0 drop: left by decideTake
extern i16 gBackGameAnchorSum; // left by backGameAnchorSum

void shouldDouble(i16 hintFlag, i16 skill, i16 cubeValue, i16 personality, i16 cubeOwner);
void decideTake(i16 hintFlag, i16 skill, i16 personality);
i16 concedeAnalysis(i16 player, const SignedBoard& board);
i16 concedeGammonValue();
i16 whoIsAhead(i16 hintFlag, i16 player, i16 skill);
void determinePipDeltaAdj(i16 hintFlag, i16 skill);
void cubeRaceShortcut(i16 hintFlag, i16 skill);
void backGameAnchorSum();
