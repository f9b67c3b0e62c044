// Routines of the move evaluation that other folders call.
#pragma once

#include "evaluation/DataTables.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/EvaluationFactors.h"
