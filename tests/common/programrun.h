// Running a program of the build (or a tool) in a process of its own and reading what it said.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestRun {

struct CRun
{
    int nExit = -1; // -1: it crashed, or did not end in time and was ended
    QString strOut;
    QString strErr;
};

// The test's environment without a display: the command-line modes need none, and a window
// they opened by mistake would fail for want of one.
QProcessEnvironment WithoutDisplay();

// Runs the program to its end under the environment.
CRun Run(const QString& strProgram, const QStringList& arguments,
         const QProcessEnvironment& env = WithoutDisplay(), int nTimeoutMs = 120000);

} // namespace TestRun
