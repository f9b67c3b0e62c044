// The quit sequence: every way out of the program (the Quit commands, the board window's close box,
// game event 103 and SIGTERM) ends in quitProgram, which saves and says
// goodbye, then ends the process.
#pragma once

#include <string_view>

#include "platform/Text.h"
#include "platform/Types.h"

extern u8 gQuitting; // 255 from the start of the quit sequence

// Closes what is open, saves, says goodbye when speech is on and ends the process; never returns.
[[noreturn]] void quitProgram();
// Closes speech recognition when it is on and ends the process with status 0.
[[noreturn]] void exitProgram();

// The farewell: "" or message 159 + " " + message 160 / 161 + "." by the games finished in this
// run, then " " and the message of the hour (162 before 18:00, 163 until 21:00, 164 later).
// timeText is the local time as "HH:mm:ss"; its first two characters give the hour.
Str255 farewellText(i32 gamesFinished, std::string_view timeText);
// The local time now as "HH:mm:ss".
Str255 localTimeText();

// SIGTERM quits the same way: the signal is noted and the main loop runs quitProgram.
void installTerminationHandler();
// -1 when a termination signal has arrived and quitProgram has not run yet.
i16 terminationRequested();

// Tests: called in place of ending the process. The hook must not return (it may throw).
using ExitProgramHook = void (*)(int status);
extern ExitProgramHook gExitProgramHook;
