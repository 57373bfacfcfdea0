// A crash of the program writes no core file, which would hold the database key: a child runs
// the program's own start (a command that ends at once) and then crashes on purpose, in a
// folder of its own where the system's core pattern would put the core. A child that crashes
// the same way without the program's start shows that a core would be written there.
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/commandline.h"

namespace {

struct CCrash
{
    bool bSignalled = false;
    bool bCoreDumped = false;
    int nDumpable = -1; // as the child saw it just before the crash
    rlim_t coreLimit = 0;
    QStringList cores; // files of the folder named like a core
};

// A folder of its own per child: "core" or "core.PID" there is the child's.
CCrash CrashChild(const QString& strFolder, bool bProgramStart)
{
    QDir(strFolder).removeRecursively();
    QDir().mkpath(strFolder);
    int report[2];
    CCrash crash;
    if (pipe(report) != 0)
        return crash;
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(report[0]);
        if (::chdir(QFile::encodeName(strFolder).constData()) != 0)
            _exit(20);
        // As a user's shell may allow: cores as large as they come.
        rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_CORE, &unlimited) != 0) {
            ::getrlimit(RLIMIT_CORE, &unlimited);
            unlimited.rlim_cur = unlimited.rlim_max;
            ::setrlimit(RLIMIT_CORE, &unlimited);
        }
        if (bProgramStart) {
            // The program's own start, its help text kept off the test's output.
            if (!std::freopen("/dev/null", "w", stdout))
                _exit(23);
            char name[] = "skladovka";
            char help[] = "--help";
            char* argv[] = {name, help, nullptr};
            if (RunProgram(2, argv) != 0)
                _exit(21);
        }
        rlimit now{};
        ::getrlimit(RLIMIT_CORE, &now);
        const long nDumpable = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
        const long long values[2] = {nDumpable, (long long)now.rlim_cur};
        (void)!::write(report[1], values, sizeof values);
        ::close(report[1]);
        // The default action, also where a sanitizer catches the signal for its report.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
        _exit(22);
    }
    ::close(report[1]);
    long long values[2] = {-1, 0};
    const bool bRead = ::read(report[0], values, sizeof values) == ssize_t(sizeof values);
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    crash.bSignalled = WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
    crash.bCoreDumped = WIFSIGNALED(status) && WCOREDUMP(status);
    if (bRead) {
        crash.nDumpable = int(values[0]);
        crash.coreLimit = rlim_t(values[1]);
    }
    crash.cores = QDir(strFolder).entryList({QStringLiteral("core*")}, QDir::Files | QDir::Hidden);
    return crash;
}

QString CorePattern()
{
    QFile file(QStringLiteral("/proc/sys/kernel/core_pattern"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

class TestCoreDump : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void crashWritesNoCore()
    {
        QVERIFY(m_dir.isValid());
        const CCrash crash = CrashChild(m_dir.filePath(QStringLiteral("program")), true);
        QVERIFY(crash.bSignalled);
        QCOMPARE(crash.nDumpable, 0);
        QCOMPARE(crash.coreLimit, rlim_t(0));
        QVERIFY(!crash.bCoreDumped);
        QCOMPARE(crash.cores, QStringList());
    }

    // Without the program's start the same crash dumps, where the system writes cores into the
    // folder of the process: the test above would have seen one.
    void crashWithoutTheStartDumps()
    {
        const QString strPattern = CorePattern();
        if (strPattern.startsWith(QLatin1Char('|')) || strPattern.contains(QLatin1Char('/')))
            QSKIP("the system hands cores to a program or a folder of its own");
        const CCrash crash = CrashChild(m_dir.filePath(QStringLiteral("plain")), false);
        QVERIFY(crash.bSignalled);
        QCOMPARE(crash.nDumpable, 1);
        if (crash.coreLimit == 0)
            QSKIP("the core size limit can't be raised here");
        QVERIFY(crash.bCoreDumped);
        QCOMPARE(crash.cores.size(), 1);
    }
};

// No application object here: the program start in the child makes its own.
QTEST_APPLESS_MAIN(TestCoreDump)
#include "tst_coredump.moc"
