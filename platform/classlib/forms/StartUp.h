#pragma once

// The run-time start-up of a windowed program: records the command line and sets up the
// window system, so that every report from here on can be a message box. Call it first.
// Where no window system can be started (no display to open), it says so in one line on
// standard error and ends the program through the exit chain with exit code 1.
void StartWindowedProgram(int& argc, char** argv);
