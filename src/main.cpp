// Start-up only: everything else lives in the shell.
#include "shell/StartUp.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
