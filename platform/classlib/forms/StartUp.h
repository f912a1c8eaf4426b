#pragma once

// The run-time start-up of a windowed program: records the command line and sets up the
// window system, so that every report from here on can be a message box. Call it first.
void StartWindowedProgram(int& argc, char** argv);
