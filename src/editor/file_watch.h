#pragma once

// Notices that the file a table came from changes on disk while it is open: written in place, replaced
// (as an editor's atomic save replaces it), removed or put back.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace tabulo::editor {

class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject* parent = nullptr);
    ~FileWatch() override;
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches this file from now on; the empty name watches none.
    void watch(const QString& fileName);
    QString fileName() const { return fileName_; }

signals:
    // Something happened to the file or in its folder; what it means is for the receiver to tell.
    void changed();

private:
    void arm();
    void release();

    // The file and its folder are watched through descriptors (/proc/self/fd/N): Qt's watcher takes
    // only names that it can encode, and a file name need not be UTF-8. A replaced file is another
    // inode, which the watch follows by opening the name again.
    QFileSystemWatcher watcher_;
    QString fileName_;
    int folder_ = -1;
    int file_ = -1;
};

} // namespace tabulo::editor
