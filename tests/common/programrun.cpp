/*
 * Runs a child process to its end and hands back its exit code and output.
 */
#include "common/programrun.h"

#include <QProcess>

namespace TestRun {

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform set for the test itself, such as offscreen, would let a window open after all.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

CRun Run(const QString& strProgram, const QStringList& arguments, const QProcessEnvironment& env,
         int nTimeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(strProgram, arguments);
    CRun run;
    // Also false when the program could not be started: the result then keeps -1 and empty texts,
    // as after a timeout.
    if (!process.waitForFinished(nTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.nExit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.strErr = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace TestRun
