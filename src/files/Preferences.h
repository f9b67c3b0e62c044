// The preference records outside the rules, one program-wide instance each.
// Byte flags hold 255 or 0; the settings key of each field is noted beside it.
#pragma once

#include "platform/Text.h"
#include "platform/Types.h"

struct MovePrefs {
    u8 moveMethod = 0;             // MOVEMETHOD: 3 sweep, 4 click-to-move, others dragging
    u8 autoMoves = 0;              // AUTOMOVES
    u8 showPossibleMoves = 0;      // SHOWPOSSIBLEMOVES
    u8 clickAfterYourMove = 0;     // CLICKAFTERYOURMOVE
    u8 clickAfterComputerMove = 0; // CLICKAFTERCOMPUTERMOVE
    i16 pieceSpeed = 0;            // PIECESPEED
    i16 playDirection = 0;         // PLAYDIRECTION, 0 or 1
    u8 autoPass = 0;               // AUTOPASS
    u8 smartPlacement = 0;         // SMARTPLACEMENT
};

struct SoundPrefs {
    u8 sound = 0;             // SOUND
    i16 diceSoundLength = 0;  // DICESOUNDLENGTH: the sound id of the dice roll, 3 or 4
    u8 pieceSound = 0;        // PIECESOUND
    u8 diceSound = 0;         // DICESOUND
    u8 speech = 0;            // SPEECH
    Str63 voiceName;          // VOICENAME
    i16 voiceIndex = 0;       // the chosen voice's item in the Voices menu; not kept in files
    i16 playBeepSound = 0;    // PLAYBEEPSOUND, -1 or 0
    u8 speechRecognition = 0; // SPEECHRECOGNITION
    u8 speakMoveErrors = 0;   // SPEAKMOVEERRORS
    i16 soundLevel = 0;       // SOUNDLEVEL, 1-10
};

struct GeneralPrefs {
    u8 automaticRolls = 0;           // AUTOMATICROLLS
    u8 showRemainingRollsButton = 0; // SHOWREMAININGROLLSBUTTON
    u8 display4OnDoubles = 0;        // DISPLAY4ONDOUBLES
    u8 saveGameOnExit = 0;           // SAVEGAMEONEXIT
    u8 loadGameOnStartup = 0;        // LOADGAMEONSTARTUP
    u8 fastPlay = 0;                 // FASTPLAY
    u8 autoRoll = 0;                 // AUTOROLL
    i16 pieceColor = 0;              // PIECECOLOR, 0 or 1
    u8 useFileDice = 0;              // USEFILEDICE: dice come from the pre-rolled table
    u8 askToSwapDice = 0;            // ASKTOSWAPDICE
    u8 diceFileLoaded = 0;           // a pre-rolled dice file was read; not kept in files
    u8 diceTypedIn = 0;              // every roll is typed in; not kept in files
    u8 screenBlack = 0;              // SCREENBLACK
    u8 showPipCount = 0;             // SHOWPIPCOUNT
};

extern MovePrefs gMovePrefs;
extern SoundPrefs gSoundPrefs;
extern GeneralPrefs gGeneralPrefs;
