/*
 * Makes files that misbehave on purpose for tests. Fifo creates a named pipe and runs a helper
 * thread that repeatedly opens and closes its write end, so a reader blocked on it gets an empty
 * read. SmallDisk mounts a tmpfs of a given size on a temporary folder and, when mounting fails,
 * keeps the reason for skipping. fill() then writes a file until no byte more fits.
 */
#include "special_files.h"

#include "file_name.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo::test {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Fifo::Fifo(QString path)
    : path_(std::move(path))
{
    const QByteArray name = encodeFileName(path_);
    // If mkfifo fails, for example because the name already exists, no thread starts and the
    // destructor removes nothing.
    made_ = ::mkfifo(name.constData(), 0600) == 0;
    if (!made_)
        return;
    // name is captured by value so the thread never touches path_ while the object changes.
    unblocker_ = std::thread([this, name] {
        while (!stop_) {
            // Fails (ENXIO) while no reader has it open; with one waiting, lets it go with an empty read.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

Fifo::~Fifo()
{
    // The thread is stopped and joined before the FIFO is unlinked, so it cannot open a name that
    // is gone.
    stop_ = true;
    if (unblocker_.joinable())
        unblocker_.join();
    if (made_)
        ::unlink(encodeFileName(path_).constData());
}

SmallDisk::SmallDisk(qint64 bytes)
{
    if (!folder_.isValid()) {
        skipReason_ = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount(
            "tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        skipReason_
            = QStringLiteral("cannot mount a small tmpfs (%1); a full disk is tested as root").arg(systemReason(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH detaches the mount even while files on it are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() const
{
    const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    // Whole blocks are written until a write fails or writes nothing. The byte loop then takes up
    // whatever room is smaller than a block.
    while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) { }
    // The last partial block, byte by byte.
    while (::write(fd, "x", 1) > 0) { }
    ::close(fd);
}

} // namespace tabulo::test
