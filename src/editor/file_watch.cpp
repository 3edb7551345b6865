/*
 * Follows a file name through two O_PATH descriptors, one on the file and one on its folder, each
 * watched by QFileSystemWatcher as its /proc/self/fd/N path. watch() drops the old descriptors and
 * arms the new name. Every watcher signal re-arms before emitting changed(), so a name that now
 * leads to another inode, or that has come back, gets a fresh descriptor. Only absolute names are
 * armed.
 */
#include "file_watch.h"

#include "file_name.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo::editor {

namespace {

    QString watchPath(int fd) { return QStringLiteral("/proc/self/fd/%1").arg(fd); }

    // O_PATH: neither read nor write permission needed, and a FIFO opens without waiting.
    int openPath(const QByteArray& name, int flags = 0)
    {
        int fd;
        do {
            fd = ::open(name.constData(), O_PATH | O_CLOEXEC | flags);
        } while (fd < 0 && errno == EINTR);
        return fd;
    }

    bool sameInode(int fd, const QByteArray& name)
    {
        struct stat held { };
        struct stat named { };
        return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino;
    }

} // namespace

FileWatch::FileWatch(QObject* parent)
    : QObject(parent)
{
    const auto changedThere = [this] {
        arm();
        emit changed();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changedThere);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changedThere);
}

FileWatch::~FileWatch() { release(); }

void FileWatch::watch(const QString& fileName)
{
    if (fileName == fileName_)
        return;
    release();
    fileName_ = fileName;
    arm();
}

void FileWatch::arm()
{
    if (fileName_.isEmpty() || !fileName_.startsWith(u'/'))
        return;
    const QByteArray name = encodeFileName(fileName_);
    if (folder_ < 0) {
        // The folder part keeps its trailing slash: "/data/t.tbf" opens "/data/", and "/t.tbf"
        // opens "/". It is opened once per name and reused on each re-arm.
        folder_ = openPath(name.left(name.lastIndexOf('/') + 1), O_DIRECTORY);
        if (folder_ >= 0)
            watcher_.addPath(watchPath(folder_));
    }
    // A failed stat, as when the name is removed, also counts as another inode: the descriptor is
    // closed, and if reopening fails only the folder watch remains to notice the name's return.
    if (file_ >= 0 && !sameInode(file_, name)) {
        watcher_.removePath(watchPath(file_));
        ::close(file_);
        file_ = -1;
    }
    if (file_ < 0) {
        file_ = openPath(name);
        if (file_ >= 0)
            watcher_.addPath(watchPath(file_));
    }
}

void FileWatch::release()
{
    for (int* fd : { &file_, &folder_ }) {
        if (*fd < 0)
            continue;
        watcher_.removePath(watchPath(*fd));
        ::close(*fd);
        *fd = -1;
    }
    fileName_.clear();
}

} // namespace tabulo::editor
