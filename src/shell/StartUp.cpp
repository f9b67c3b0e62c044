#include "shell/StartUp.h"

#include "platform/Application.h"
#include "platform/Random.h"

int runProgram(int argc, char** argv) {
    initPlatformApplication(argc, argv);
    seedRandomFromSystem();
    openPlainWindow("Quorvane Zora Zezizo", 640, 489);
    return runPlatformApplication();
}
