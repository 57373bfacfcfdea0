#include "store/secrets.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Not optimised away: the buffer is about to be freed, which a plain memset may be dropped for.
void Clear(void* p, size_t n) noexcept
{
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
    while (n--)
        *bytes++ = 0;
}

} // namespace

namespace Secrets {

void NoCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void Wipe(QByteArray& bytes) noexcept
{
    if (!bytes.isEmpty() && !bytes.isDetached()) {
        bytes = QByteArray();
        return;
    }
    if (!bytes.isEmpty())
        Clear(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void Wipe(QString& strText) noexcept
{
    if (!strText.isEmpty() && !strText.isDetached()) {
        strText = QString();
        return;
    }
    if (!strText.isEmpty())
        Clear(strText.data(), size_t(strText.size()) * sizeof(QChar));
    strText.clear();
}

} // namespace Secrets
