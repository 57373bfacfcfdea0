// The reading of an older Jet file with mdbtools, which runs in a process of its own: the
// program started again as "skladovka --jet-reader FD NAME" on a descriptor of the file its
// parent opened and checked. It sets its limits (memory, CPU time, no core file) before
// mdbtools reads a byte and sends the records over its standard output as a stream
// (jetstream.h). mdbtools trusts what a file says and crashes, loops or eats memory on a
// damaged one: that ends this process only, and the parent refuses the file.
#pragma once

#include <QByteArray>
#include <QString>

// The reader's address space; a sanitized build's parent watches its resident memory instead.
inline constexpr qint64 kJetReaderMemory = qint64(1) << 30;

// The CPU seconds a reader may take for a file of this size; its parent allows a little more
// on the clock.
int JetReaderSeconds(qint64 nFileSize);

// The reader process: reads the file open on fd and writes the stream to standard output;
// never returns.
[[noreturn]] void RunJetReader(int fd, const QString& strName);

// The same reading in this process, without limits, for the fuzzing target: the whole stream.
QByteArray ReadJetFile(const QString& strPath, const QString& strName);
