#include "byte_named_file.h"

#include "failure.h"
#include "file_name.h"
#include "regular_file.h"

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

    FileStamp stampOf(const struct stat& st)
    {
        FileStamp stamp;
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        return stamp;
    }

    // A file descriptor as a device, written without a buffer: QFile reports a write that stops short
    // (a full disk) as a success of fewer bytes, and loses the system's reason.
    class DescriptorDevice final : public QIODevice {
    public:
        ~DescriptorDevice() override { release(); }

        void attach(int fd)
        {
            fd_ = fd;
            open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        int handle() const { return fd_; }
        bool failed() const { return failed_; }
        // Closes the descriptor; the system's error of the close, or 0.
        int release()
        {
            QIODevice::close();
            if (fd_ < 0)
                return 0;
            // Linux releases the descriptor even when close reports EINTR, so it is never retried.
            const int result = ::close(fd_);
            fd_ = -1;
            return result == 0 || errno == EINTR ? 0 : errno;
        }

        bool seek(qint64 pos) override
        {
            return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(pos), SEEK_SET) == pos && QIODevice::seek(pos);
        }
        qint64 size() const override
        {
            struct stat st { };
            return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? st.st_size : 0;
        }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 length) override
        {
            qint64 done = 0;
            while (done < length) {
                const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(length - done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    failed_ = true;
                    setErrorString(systemReason(n < 0 ? errno : EIO));
                    return -1;
                }
                done += n;
            }
            return done;
        }

    private:
        int fd_ = -1;
        bool failed_ = false;
    };

    // The owner and the group of the file replaced, as far as the user may give them: a shared file
    // stays its group's when the saver's own group is another.
    void keepOwnership(int fd, const struct stat& existing)
    {
        struct stat created { };
        if (::fstat(fd, &created) != 0 || (created.st_uid == existing.st_uid && created.st_gid == existing.st_gid))
            return;
        if (::fchown(fd, existing.st_uid, existing.st_gid) == 0 || created.st_gid == existing.st_gid)
            return;
        // Another's file: the group alone, which its members may give. Anyone else's new file stays
        // in their own group.
        [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    }

    DescriptorDevice& descriptor(QIODevice& device) { return static_cast<DescriptorDevice&>(device); }

} // namespace

bool openForReading(QFile& file, const QString& name, QString& reason)
{
    int fd = -1;
    try {
        fd = openRegularFile(name);
    } catch (const FileFailure& failure) {
        reason = failure.reason;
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

FileStamp FileStamp::of(const QString& name)
{
    struct stat st { };
    if (name.isEmpty() || ::stat(encodeFileName(name).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

AtomicFile::AtomicFile(const QString& name)
    : target_(encodeFileName(name))
    , device_(std::make_unique<DescriptorDevice>())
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
    descriptor(*device_).attach(fd);
    if (replaces) {
        // The owner and the group first: a change of them clears the set-ID bits that the mode gives back.
        keepOwnership(fd, existing);
        if (::fchmod(fd, existing.st_mode & 07777) != 0)
            return fail(errno);
    }
    return true;
}

bool AtomicFile::commit()
{
    auto& file = descriptor(*device_);
    if (!file.isOpen() || file.failed()) {
        if (error_.isEmpty())
            error_ = file.errorString();
        discard();
        return false;
    }
    if (::fsync(file.handle()) != 0)
        return fail(errno);
    struct stat written { };
    if (::fstat(file.handle(), &written) != 0)
        return fail(errno);
    // A network file system may report a failed write only now.
    if (const int error = file.release())
        return fail(error);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return fail(errno);
    temporary_.clear();
    committed_ = stampOf(written);
    return true;
}

QString AtomicFile::errorString() const
{
    const auto& file = static_cast<const DescriptorDevice&>(*device_);
    return error_.isEmpty() && file.failed() ? file.errorString() : error_;
}

bool AtomicFile::fail(int error)
{
    error_ = systemReason(error);
    discard();
    return false;
}

void AtomicFile::discard()
{
    descriptor(*device_).release();
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

} // namespace tabulo::authoring
