// The command line of the program, parsed by one set of rules for every mode: the console modes
// (--new, --help, --version), --print-pdf and --export run without a window; otherwise the
// application is made with the parsed line and opens the window and the file named. A wrong
// line is answered with the usage on standard error and status 2 before any window system is
// touched. main() calls RunProgram.
#pragma once

#include <QStringList>

#include "ui/commandlineinfo.h"

// Arguments with the program name first, as QCoreApplication::arguments().
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
// The program in the mode its arguments ask for; returns the exit status.
int RunProgram(int argc, char** argv);
