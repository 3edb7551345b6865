#include "failure.h"
#include "file_name.h"
#include "tbf_format.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

TbfFile TbfFile::open(const QString& path)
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

    // O_NONBLOCK: should the name have become a FIFO since the stat, opening it must not hang.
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
    return TbfFile(fd, path);
}

TbfFile::TbfFile(TbfFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , path_(std::move(other.path_))
{
}

TbfFile::~TbfFile() { close(); }

TbfImage TbfFile::readImage()
{
    if (fd_ < 0)
        throw FormatFailure(0, QStringLiteral("read"), 0, QStringLiteral("the file is not open"));
    // Never more than the 219 records the format has, however large the file is.
    QByteArray bytes(kFileLength, Qt::Uninitialized);
    qint64 got = 0;
    while (got < kFileLength) {
        const ssize_t n
            = ::pread(fd_, bytes.data() + got, static_cast<std::size_t>(kFileLength - got), static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            throw FormatFailure(
                static_cast<int>(got / kRecordLength) + 1, QStringLiteral("read"), got, systemReason(error));
        }
        if (n == 0)
            break; // end of file: the image reads the rest as zero
        got += n;
    }
    bytes.truncate(got);
    return TbfImage(std::move(bytes));
}

void TbfFile::close()
{
    if (fd_ < 0)
        return;
    // Linux releases the descriptor even when close reports EINTR, so it is never retried.
    ::close(fd_);
    fd_ = -1;
}

} // namespace tabulo
