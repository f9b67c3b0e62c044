/*
 * Defines the shared gZBoard record and three columns starting at 0.
 */
#include "skins/ZBoard.h"

ZBoardRecord gZBoard;
i16 gCheckerColumn2 = 0;
i16 gCheckerColumn7 = 0;
i16 gCheckerColumn9 = 0;
