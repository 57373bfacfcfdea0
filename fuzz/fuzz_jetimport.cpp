// The reading of an older Jet file in this process, as the reader process runs it, on any
// bytes, and the program's parser on what it sends. mdbtools itself crashes, loops and eats
// memory on some files (the reader's process contains that: scripts/fuzz.sh runs this target
// so that such a finding is kept and told apart from one in our code, by the first frame of its
// stack that is ours or mdbtools'). Asserted: our reading never faults, and whatever it sends
// is a whole, well-formed stream that the parser takes or refuses with a message.
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#include "jet/jetreader.h"
#include "jet/jetstream.h"
#include "store/daoexception.h"

namespace {

void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

ssize_t Discard(void*, const char*, size_t size)
{
    return ssize_t(size);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // mdbtools' warnings go to stdio's streams, the fuzzer's reports straight to the
    // descriptor: the first are dropped, as the reader's parent drops them.
    static const cookie_io_functions_t discard = {nullptr, Discard, nullptr, nullptr};
    if (FILE* sink = fopencookie(nullptr, "w", discard)) {
        stderr = sink;
        stdout = sink;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("fuzz.mdb", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == ssize_t(size)) {
        const QByteArray stream =
            ReadJetFile(QStringLiteral("/proc/self/fd/%1").arg(fd), QStringLiteral("fuzz.mdb"));
        JetStream::CParser parser(QStringLiteral("fuzz.mdb"));
        Check(parser.Feed(stream.constData(), size_t(stream.size())), "a malformed stream");
        Check(parser.Complete(), "a stream without its end");
        try {
            parser.Finish();
        } catch (const CDaoException& e) {
            Check(!e.Description().isEmpty(), "a refusal without a message");
        }
    }
    close(fd);
    return 0;
}
