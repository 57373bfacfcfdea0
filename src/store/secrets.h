// Keeping the database key out of places it could be read from later: no core file of the
// process (a crash would write its memory, the key with it, to the disk), and the copies of the
// key that the program owns overwritten once the library has taken it.
#pragma once

#include <QByteArray>
#include <QString>

namespace Secrets {

// Turns core dumps off for this process and the ones it starts, and makes it non-dumpable, so
// no other process of the user reads its memory either. The first thing the program does.
void NoCoreDumps();

// Overwrites the bytes of a copy of the key, then empties it. A shared copy is only let go:
// overwriting it would change the other holder's value.
void Wipe(QByteArray& bytes) noexcept;
void Wipe(QString& strText) noexcept;

} // namespace Secrets
