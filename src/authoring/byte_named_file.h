#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// File names are bytes, carried as file_name.h carries them: a name that is not UTF-8 is
// read and written under its own bytes, never under Qt's lossy decoding of it (QFile, QSaveFile).

namespace tabulo::authoring {

// Opens `name` for reading into `file`, which then owns the descriptor; false with the system's
// reason in `reason`.
bool openForReading(QFile& file, const QString& name, QString& reason);

// Whether the two names lead to one file, links followed; false when either names none.
bool sameFile(const QString& a, const QString& b);

// Writes a file as QSaveFile does, under a name given as bytes: into a temporary file in the same
// folder, renamed over the name only once complete. The name of a link is written through to the
// file it leads to, and a file that is replaced keeps its permissions. Until commit() the name is
// left as it was, and a file that is never committed leaves no temporary file behind.
class AtomicFile {
public:
    explicit AtomicFile(const QString& name);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open(); // creates the temporary file
    QIODevice& device() { return file_; }
    bool commit();
    QString errorString() const { return error_; }

private:
    bool fail(int error);
    void discard();

    QByteArray target_;
    QByteArray temporary_;
    QFile file_;
    QString error_;
};

} // namespace tabulo::authoring
