/*
 * Keeps the cube, learn-mode and turn state, and turns the cube's value and owner into a picture
 * and a place on the board. Drawing and erasing share cubePlace, so both work on the rectangle for
 * the current owner and play direction.
 */
#include "engine/StandIns.h"

#include "board/BoardItems.h"
#include "engine/Rules.h"
#include "files/Preferences.h"
#include "skins/BoardLayout.h"

CubeRecord gCube;

i16 cubeLevelToValue(i16 level) {
    static const i16 values[8] = {0, 1, 2, 4, 8, 16, 32, 64};
    // Level 3 gives 4; a level outside 0 to 7 gives 0.
    return (level >= 0 && level <= 7) ? values[level] : 0;
}

LearnModeRecord gLearnMode;
void judgeHumanPlay() {}

i16 gPipsToMove = 0;
u8 gComputerBusy = 0;
u8 gSetupMode = 0;

i16 cubeFaceIndex(i16 value) {
    switch (value) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    case 64: return 6;
    case 0:
    case 1:
        // An undoubled cube belongs to nobody, so asking for its picture also changes the owner.
        gCube.owner = 2;
        return gMovePrefs.playDirection == 0 ? 8 : 7;
    default: return 0;
    }
}

static const Rect& cubePlace() {
    const i16 direction = gMovePrefs.playDirection == 0 ? 0 : 1;
    const i16 owner = (gCube.owner >= 0 && gCube.owner <= 2) ? gCube.owner : 2;
    return gCubeRects[direction][owner];
}

void drawCube(GWorld* port) {
    if (!gRules.cubeUsed) return;
    // The face comes first because the lookup may recentre the cube, and cubePlace then reads the
    // owner.
    const i16 face = cubeFaceIndex(gCube.value);
    drawCubeImage(face, cubePlace(), port);
}

void eraseCube(GWorld* port) { restoreBoardImage(cubePlace(), port); }

void computerTurnStart() {}
void computerTurnLoop() {}
void humanTurnStart() {}
void playCandidateMove(i16, i16) {}
void replayComputerMove() {}
void takeBackTurn() {}
void enterSetupMode(i16) {}
void leaveSetupMode() {}
void showConcedeDialog() {}
#include "board/BoardItems.h"
void drawComputerFace(GWorld* port) { drawComputerFaceImage(gLearnMode.verdict, port); }
