/*
 * Writes preset values into the global rule, cube, sound and preference records. One routine sets
 * the general defaults; the other runs it first and then overwrites a few fields for beginners, so
 * its own lines must stay after that call. Switches hold 0 for off and a nonzero value for on.
 */
#include "shell/DefaultSettings.h"

#include "engine/Rules.h"
#include "engine/ScoresAndStats.h"
#include "engine/StandIns.h"
#include "files/Preferences.h"
#include "shell/ProgramRecord.h"
#include "skins/BoardGeometry.h"
#include "skins/StandIns.h"

void setDefaultSettings() {
    // The name is taken from gProgram, so builtInBoardName must be filled in before this runs.
    gSavedBoardName = gProgram.builtInBoardName;
    gBuiltInBoard = 255;
    gBoardKind = kNoBoardYet;
    gRules.skillLevel = 5;
    gRules.personality = 2;
    gProgram.endGameOption = 1;
    gRules.backgammonFlavor = kFlavorVodeVedadu;
    gCube.maximum = 64;
    gRules.jacobyRule = 0;
    gCube.beaversAllowed = 0;

    gSoundPrefs.sound = 255;
    gSoundPrefs.pieceSound = 255;
    gSoundPrefs.diceSound = 255;
    gSoundPrefs.diceSoundLength = 3;
    gSoundPrefs.speech = 255;
    gSoundPrefs.voiceName = "Bruce";
    gSoundPrefs.speakMoveErrors = 255;
    gSoundPrefs.playBeepSound = -1;
    gSoundPrefs.soundLevel = 8;

    gGeneralPrefs.showRemainingRollsButton = 0;
    gGeneralPrefs.display4OnDoubles = 255;
    gGeneralPrefs.saveGameOnExit = 0;
    gGeneralPrefs.loadGameOnStartup = 0;
    gGeneralPrefs.fastPlay = 0;
    gGeneralPrefs.autoRoll = 0;
    gGeneralPrefs.pieceColor = 0;
    gGeneralPrefs.screenBlack = 0;
    gGeneralPrefs.showPipCount = 0;

    gMovePrefs.moveMethod = 2;
    gMovePrefs.playDirection = 0;
    gMovePrefs.pieceSpeed = 7;
    gMovePrefs.autoMoves = 0;
    gMovePrefs.showPossibleMoves = 255;
    gMovePrefs.clickAfterYourMove = 0;
    gMovePrefs.clickAfterComputerMove = 0;
    gMovePrefs.autoPass = 0;
    gMovePrefs.smartPlacement = 255;

    // 99 is the marker for no previous winner, the same one chooseVariant puts into blank records.
    gSessionStats.previousWinner = 99;
}

void setBeginnerSettings() {
    setDefaultSettings();
    gRules.skillLevel = 1;
    gRules.personality = 1;
    // The defaults do not touch cubeUsed, so calling setDefaultSettings later does not bring the
    // cube back.
    gRules.cubeUsed = 0;
    gGeneralPrefs.autoRoll = 255;
    gMovePrefs.autoMoves = 255;
    gMovePrefs.autoPass = 255;
    // Already 255 after the defaults; the line matters only if that default changes.
    gMovePrefs.showPossibleMoves = 255;
    gMovePrefs.pieceSpeed = 6;
}
