// Routines of the move evaluation that other folders call before the evaluation provides them.
#pragma once

#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"

// Sets the skill table.
void SkillLevel();
