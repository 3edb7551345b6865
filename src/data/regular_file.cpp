#include "regular_file.h"

#include "failure.h"
#include "file_name.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo {

namespace {

    QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    QString notRegularReason(mode_t mode)
    {
        if (S_ISDIR(mode))
            return systemReason(EISDIR);
        return QStringLiteral("Not a regular file");
    }

} // namespace

int openRegularFile(const QString& path)
{
    // A name with an embedded NUL would silently name a different, shorter path.
    if (path.contains(QChar(u'\0')))
        throw FileFailure(path, systemReason(ENOENT));
    const QByteArray name = encodeFileName(path);

    // The file must exist. Nothing about it is changed: it is only opened for reading.
    struct stat st { };
    if (::stat(name.constData(), &st) != 0)
        throw FileFailure(path, systemReason(errno));
    if (!S_ISREG(st.st_mode))
        throw FileFailure(path, notRegularReason(st.st_mode));

    // O_NONBLOCK: should the name have become a FIFO since the stat, opening it must not hang. A
    // regular file reads the same with it.
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileFailure(path, systemReason(errno));

    // Check what was actually opened, not what the name pointed at a moment ago.
    struct stat opened { };
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileFailure(path, systemReason(error));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        throw FileFailure(path, notRegularReason(opened.st_mode));
    }
    return fd;
}

} // namespace tabulo
