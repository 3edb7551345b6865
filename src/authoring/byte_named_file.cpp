#include "byte_named_file.h"

#include "file_name.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo::authoring {

namespace {

    QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    // As the kernel follows links: at most 40 in a row.
    constexpr int kMaxLinks = 40;

    // The name a link leads to, or the empty text when `path` is no link.
    QByteArray linkTarget(const QByteArray& path)
    {
        struct stat st { };
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {};
        QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (n <= 0 || n >= target.size())
            return {};
        target.truncate(n);
        // A relative link is read from the folder that holds it.
        const qsizetype slash = path.lastIndexOf('/');
        return target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }

} // namespace

bool openForReading(QFile& file, const QString& name, QString& reason)
{
    int fd;
    do {
        fd = ::open(encodeFileName(name).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        reason = systemReason(errno);
        return false;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        reason = systemReason(S_ISDIR(st.st_mode) ? EISDIR : errno);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat first { };
    struct stat second { };
    return ::stat(encodeFileName(a).constData(), &first) == 0 && ::stat(encodeFileName(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

AtomicFile::AtomicFile(const QString& name)
    : target_(encodeFileName(name))
{
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open()
{
    for (int links = 0; links < kMaxLinks; ++links) {
        const QByteArray next = linkTarget(target_);
        if (next.isEmpty())
            break;
        target_ = next;
    }
    struct stat existing { };
    const bool replaces = ::stat(target_.constData(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (replaces && ::access(target_.constData(), W_OK) != 0)
        return fail(errno);

    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary_ = target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            temporary_.clear();
            return fail(error);
        }
    }
    if (fd < 0) {
        temporary_.clear();
        return fail(EEXIST);
    }
    if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        error_ = file_.errorString();
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool AtomicFile::commit()
{
    if (!file_.isOpen())
        return false;
    if (!file_.flush() || file_.error() != QFileDevice::NoError) {
        error_ = file_.errorString();
        discard();
        return false;
    }
    if (::fsync(file_.handle()) != 0)
        return fail(errno);
    file_.close();
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return fail(errno);
    temporary_.clear();
    return true;
}

bool AtomicFile::fail(int error)
{
    error_ = systemReason(error);
    discard();
    return false;
}

void AtomicFile::discard()
{
    if (file_.isOpen())
        file_.close();
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

} // namespace tabulo::authoring
