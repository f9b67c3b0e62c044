// The program's application object (the toolkit lives behind this layer).
#pragma once

// Creates the application object once; later calls do nothing.
void initPlatformApplication(int& argc, char** argv);
// Runs the toolkit until quitPlatformApplication is called; returns the exit code.
int runPlatformApplication();
void quitPlatformApplication(int code);

// Shows an empty window of the given size; the application quits when it is closed.
void openPlainWindow(const char* title, int width, int height);
