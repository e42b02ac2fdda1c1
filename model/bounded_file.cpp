// SPDX-License-Identifier: GPL-3.0-or-later
#include "bounded_file.h"
#include "file_descriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks a path's kind and size by name, opens it, repeats the kind check on the descriptor, then
// reads in chunks until the end or until one byte too many has come in. Each way out is a
// BoundedRead; failures are built afresh by this helper, so bytes gathered before a late error or
// an overrun are dropped with the local result.
BoundedRead failure(BoundedRead::Outcome outcome, int error = 0) {
    BoundedRead result;
    result.outcome = outcome;
    if (error != 0)
        result.reason = QString::fromLocal8Bit(std::strerror(error));
    return result;
}

// Read here means only that the file is regular and the caller may go on; nothing has been read
// yet.
BoundedRead::Outcome kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return BoundedRead::Outcome::Folder;
    return S_ISREG(info.st_mode) ? BoundedRead::Outcome::Read : BoundedRead::Outcome::NotRegular;
}

using Descriptor = FileDescriptor;

} // namespace

BoundedRead readBoundedFile(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0) {
        // stat is not called for an empty name, so errno would be left from some earlier call;
        // ENOENT takes its place and leads to Missing.
        const int error = name.isEmpty() ? ENOENT : errno;
        return failure(error == ENOENT ? BoundedRead::Outcome::Missing
                                       : BoundedRead::Outcome::Unreadable,
                       error);
    }
    if (const auto kind = kindOf(info); kind != BoundedRead::Outcome::Read)
        return failure(kind);
    if (info.st_size > limit)
        return failure(BoundedRead::Outcome::TooLarge);

    // The name may have been replaced between stat and open: O_NONBLOCK keeps a pipe from
    // blocking the open, and the descriptor itself is checked again.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return failure(BoundedRead::Outcome::Unreadable, errno);
    if (::fstat(file.get(), &info) != 0)
        return failure(BoundedRead::Outcome::Unreadable, errno);
    if (const auto kind = kindOf(info); kind != BoundedRead::Outcome::Read)
        return failure(kind);

    // Read up to one byte past the limit: a file that grew since stat is still caught.
    BoundedRead result;
    char chunk[65536];
    while (result.bytes.size() <= limit) {
        // With a limit of 100 the first read asks for at most 101 bytes. A file of exactly 100
        // ends the loop through a read of 0, one of 101 through the loop condition.
        const auto wanted = std::min<qint64>(sizeof chunk, limit + 1 - result.bytes.size());
        const ssize_t got = ::read(file.get(), chunk, static_cast<size_t>(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(BoundedRead::Outcome::Unreadable, errno);
        if (got == 0)
            break;
        result.bytes.append(chunk, got);
    }
    if (result.bytes.size() > limit)
        return failure(BoundedRead::Outcome::TooLarge);
    result.outcome = BoundedRead::Outcome::Read;
    return result;
}
