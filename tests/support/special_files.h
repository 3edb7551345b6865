#pragma once

// Files that are not what their names say, and disks that fill: the places where reading and writing
// meet the system's own refusals.

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace tabulo::test {

// A FIFO under a name a reader might take for a file's. A reader that opens it and waits for a writer
// (the fault) is let go: a helper thread opens the FIFO for writing and closes it again, over and over,
// so that such a reader reads an empty file instead of hanging the test.
class Fifo {
public:
    explicit Fifo(QString path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    bool made() const { return made_; }
    QString path() const { return path_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_ { false };
    std::thread unblocker_;
};

// A tmpfs of `bytes` mounted on a folder of its own, unmounted when done: a disk that fills. Mounting
// takes root (./test runs as root in CI); skipReason() says why there is none.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 16 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    QString skipReason() const { return skipReason_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    // Fills what is left with a file of its own.
    void fill() const;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString skipReason_;
};

// The system's wording of an error ("No space left on device"), as the program reports it.
QString systemReason(int error);

} // namespace tabulo::test
