// The program's start-up and main loop.
#pragma once

// Runs the program from start-up to quit; returns the process exit code.
int runProgram(int argc, char** argv);
