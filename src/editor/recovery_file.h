#pragma once

// Recovery copies: while a table has unsaved changes, the editor keeps it in a file of its own under
// $XDG_STATE_HOME/tabuloscope/recovery/, so that a crash loses nothing. Each running editor holds a lock
// beside its copy; a copy whose lock is stale was left by an editor that ended without closing it.
//
// A copy is a short header (what it is, the table's own file from the root, whether it is a new table,
// when it was written, the file as the editor last read or wrote it) and a blank line, then the table's
// JSON source as `tbftool dump --json` prints it. Copies of the first form, whose file name may be
// relative to a folder no longer known, are read too.

#include "byte_named_file.h"
#include "table_source.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace tabulo::editor {

using authoring::FileStamp;
using authoring::TableSource;

// A change is in the copy a second after it at the latest: the first change of a burst starts this
// delay, and what follows in that time is written with it, however fast the typing goes on.
inline constexpr int kRecoveryDelayMs = 1000;

// $XDG_STATE_HOME/tabuloscope/recovery, ~/.local/state/tabuloscope/recovery when that is not set.
QString recoveryFolder();

struct RecoveredTable {
    QString fileName; // the file the table came from; empty for a new table; relative in an old copy
    bool newTable = true;
    QDateTime written;
    TableSource table;
    FileStamp onDisk; // unknown (not existing) in an old copy
};

// The copy as written; and read back, throwing SourceFailure (located) for a damaged one.
QByteArray recoveryBytes(const RecoveredTable& recovered);
RecoveredTable readRecovery(const QByteArray& bytes);

// This editor's own copy, under its lock. Made, locked and named on the first write.
class RecoveryFile {
public:
    explicit RecoveryFile(QString folder = recoveryFolder());
    ~RecoveryFile(); // removes the copy: the editor ends as the user chose
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes the copy atomically; false, with the reason in errorString(), when it cannot.
    bool write(const TableSource& table, const QString& fileName, bool newTable, const FileStamp& onDisk = {});
    // Removes the copy, if there is one; the lock stays for the next one.
    void remove();

    QString path() const { return path_; } // empty until the first write
    QString errorString() const { return error_; }

private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString error_;
};

// The copies that editors no longer running left behind. Each is locked for this editor while it holds
// it, so that two editors starting at once never both take one.
class LeftRecoveries {
public:
    explicit LeftRecoveries(const QString& folder = recoveryFolder());

    QStringList paths() const; // oldest first
    // Throws SourceFailure for a damaged copy and FileFailure for one that cannot be read (no permission,
    // not a regular file, a failing disk), which may well read at the next start.
    static RecoveredTable read(const QString& path);
    // Removes the copy and its lock.
    void discard(const QString& path);
    // Renames a damaged copy out of the way, so that it is never offered again; returns its new name.
    QString setAside(const QString& path);

private:
    std::map<QString, std::unique_ptr<QLockFile>> held_;
};

} // namespace tabulo::editor
