#include "failure.h"
#include "regular_file.h"
#include "tbf_format.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace tabulo {

namespace {
    QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
} // namespace

TbfFile TbfFile::open(const QString& path) { return TbfFile(openRegularFile(path), path); }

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
