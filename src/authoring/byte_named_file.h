#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// File names are bytes, carried as file_name.h carries them: a name that is not UTF-8 is
// read and written under its own bytes, never under Qt's lossy decoding of it (QFile, QSaveFile).

namespace tabulo::authoring {

// Opens `name` for reading into `file`, which then owns the descriptor: a regular file only, opened as
// every reader opens one (openRegularFile), so that a FIFO or a device never holds the program up. False
// with the system's reason, or "Not a regular file", in `reason`.
bool openForReading(QFile& file, const QString& name, QString& reason);

// Whether the two names lead to one file, links followed; false when either names none.
bool sameFile(const QString& a, const QString& b);

// What a file is at one moment, links followed: enough to tell that it has been written to or replaced
// since (its size, its modification time, its inode), as when another program saved over it.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    static FileStamp of(const QString& name);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Writes a file as QSaveFile does, under a name given as bytes: into a temporary file in the same
// folder, renamed over the name only once complete. The name of a link is written through to the
// file it leads to, and a file that is replaced keeps its permissions, and its owner and group as far as
// the user may give them (a member of the file's group keeps it the group's). Until commit() the name is
// left as it was, and a file that is never committed leaves no temporary file behind.
class AtomicFile {
public:
    explicit AtomicFile(const QString& name);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open(); // creates the temporary file
    // Writes go straight to the file: a failed one returns -1 with the system's reason.
    QIODevice& device() { return *device_; }
    bool commit();
    // Why open(), a write or commit() failed, in the system's words ("No space left on device").
    QString errorString() const;
    // The file as commit() left it.
    FileStamp committed() const { return committed_; }

private:
    bool fail(int error);
    void discard();

    QByteArray target_;
    QByteArray temporary_;
    std::unique_ptr<QIODevice> device_;
    QString error_;
    FileStamp committed_;
};

} // namespace tabulo::authoring
