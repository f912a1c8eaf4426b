#pragma once

// The program's exit procedures form a chain: ExitProc is the head, and each procedure that
// installs itself keeps the one it replaced and puts it back when it runs, so the chain
// unwinds in the reverse order of installation.
using TExitProc = void (*)();

extern TExitProc ExitProc;

// Runs the exit chain from its head, then ends the process and all of its threads with the
// given exit code. Output buffers are flushed; no static destructor runs, since threads of
// the program may still be using the objects they would destroy.
[[noreturn]] void HaltProgram(int exitCode = 0);
