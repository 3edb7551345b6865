/*
 * Keeps a copy of the table being edited in a per-user state folder, and finds and reads the
 * copies that editors no longer running left there. A copy is a header, a blank line, then the
 * table as JSON. The header names the file, says whether the table is new, and gives the UTC write
 * time and a stamp of the file on disk; readRecovery also takes the first, four-line form without
 * the stamp. RecoveryFile locks its own path on the first write and rewrites the copy on each
 * later one. LeftRecoveries takes over the lock of each copy whose editor is gone and works only
 * on those copies.
 */
#include "recovery_file.h"

#include "byte_named_file.h"
#include "file_name.h"
#include "json_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <optional>

namespace tabulo::editor {

namespace {

    const QByteArray kMagic = QByteArrayLiteral("Tabuloscope Editor recovery copy 2");
    // The first form: no "On disk" line, and a file name as it was given, maybe relative.
    const QByteArray kFirstMagic = QByteArrayLiteral("Tabuloscope Editor recovery copy 1");
    const QByteArray kFileKey = QByteArrayLiteral("File: ");
    const QByteArray kNewKey = QByteArrayLiteral("New table: ");
    const QByteArray kWrittenKey = QByteArrayLiteral("Written: ");
    const QByteArray kOnDiskKey = QByteArrayLiteral("On disk: ");
    const QString kSuffix = QStringLiteral(".recovery");
    const QString kLockSuffix = QStringLiteral(".lock");
    const QString kDamagedSuffix = QStringLiteral(".damaged");

    std::unique_ptr<QLockFile> lockFor(const QString& path)
    {
        auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
        // Only a lock whose editor is gone is stale, however long ago it was taken.
        lock->setStaleLockTime(0);
        return lock;
    }

    [[noreturn]] void damaged(const QString& what)
    {
        // Every header fault is a SourceFailure placed in the header. translate with a fixed
        // context words it without a QObject class, and [[noreturn]] lets each check go on without
        // an else.
        throw authoring::SourceFailure(QCoreApplication::translate("tabulo::editor::Recovery", "the header"), what);
    }

    // "device inode size modified-ns", or "none" for no file.
    QByteArray stampText(const FileStamp& stamp)
    {
        if (!stamp.exists)
            return QByteArrayLiteral("none");
        // A stamp with device 5, inode 42, size 100 and modified-ns 7 is written as "5 42 100 7".
        return QByteArray::number(stamp.device) + ' ' + QByteArray::number(stamp.inode) + ' '
            + QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modifiedNs);
    }

    std::optional<FileStamp> stampFrom(const QByteArray& text)
    {
        if (text == "none")
            return FileStamp {};
        // Exactly four parts are needed, each a whole number: "5 42 100" fails, and so does "5  42
        // 100 7", which splits at each space into five parts.
        const QList<QByteArray> parts = text.split(' ');
        if (parts.size() != 4)
            return std::nullopt;
        bool ok[4] = {};
        FileStamp stamp;
        stamp.exists = true;
        stamp.device = parts.at(0).toULongLong(&ok[0]);
        stamp.inode = parts.at(1).toULongLong(&ok[1]);
        stamp.size = parts.at(2).toLongLong(&ok[2]);
        stamp.modifiedNs = parts.at(3).toLongLong(&ok[3]);
        if (!(ok[0] && ok[1] && ok[2] && ok[3]))
            return std::nullopt;
        return stamp;
    }

} // namespace

QString recoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is to be ignored, as the base directory rules say.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tabuloscope/recovery");
}

QByteArray recoveryBytes(const RecoveredTable& recovered)
{
    QByteArray out = kMagic + '\n';
    // The name goes to bytes and is percent-encoded with only the slash spared, so a newline in it
    // becomes %0A and cannot break the header.
    out += kFileKey + encodeFileName(recovered.fileName).toPercentEncoding("/") + '\n';
    out += kNewKey + (recovered.newTable ? "yes" : "no") + '\n';
    out += kWrittenKey + recovered.written.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    // The blank line after the stamp ends the header. Only the first such line counts when
    // reading, so blank lines in the JSON do no harm.
    out += kOnDiskKey + stampText(recovered.onDisk) + "\n\n";
    return out + authoring::toJson(recovered.table);
}

RecoveredTable readRecovery(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf("\n\n");
    if (end < 0)
        damaged(QCoreApplication::translate("tabulo::editor::Recovery", "no end of the header"));
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    const bool first = lines.at(0) == kFirstMagic;
    // A copy-1 header must have four lines, and any other must start with kMagic and have five; a
    // copy-2 header of four lines is refused.
    if (lines.size() != (first ? 4 : 5) || (!first && lines.at(0) != kMagic))
        damaged(QCoreApplication::translate("tabulo::editor::Recovery", "not a recovery copy"));
    const auto value = [&lines](int line, const QByteArray& key) {
        if (!lines.at(line).startsWith(key))
            damaged(QCoreApplication::translate("tabulo::editor::Recovery", "line %1 does not begin \"%2\"")
                        .arg(line + 1)
                        .arg(QString::fromLatin1(key)));
        return lines.at(line).mid(key.size());
    };
    RecoveredTable recovered;
    recovered.fileName = decodeFileName(QByteArray::fromPercentEncoding(value(1, kFileKey)));
    const QByteArray isNew = value(2, kNewKey);
    if (isNew != "yes" && isNew != "no")
        damaged(QCoreApplication::translate("tabulo::editor::Recovery", "line 3 is neither yes nor no"));
    recovered.newTable = isNew == "yes";
    recovered.written = QDateTime::fromString(QString::fromLatin1(value(3, kWrittenKey)), Qt::ISODate);
    if (!recovered.written.isValid())
        damaged(QCoreApplication::translate("tabulo::editor::Recovery", "line 4 holds no time"));
    // A first-form copy has no stamp, so onDisk keeps the value a new RecoveredTable gives it.
    if (!first) {
        const std::optional<FileStamp> onDisk = stampFrom(value(4, kOnDiskKey));
        if (!onDisk)
            damaged(QCoreApplication::translate("tabulo::editor::Recovery", "line 5 does not describe a file"));
        recovered.onDisk = *onDisk;
    }
    recovered.table = authoring::fromJson(bytes.mid(end + 2));
    return recovered;
}

RecoveryFile::RecoveryFile(QString folder)
    : folder_(std::move(folder))
{
}

RecoveryFile::~RecoveryFile() { remove(); }

bool RecoveryFile::write(const TableSource& table, const QString& fileName, bool newTable, const FileStamp& onDisk)
{
    // Only the first write makes the folder and takes a path and its lock; later writes reuse
    // path_. A first write that fails before the lock is taken starts over in full at the next
    // call.
    if (!lock_) {
        // Only the user can read what they were writing.
        if (!QDir().mkpath(folder_)) {
            error_ = QCoreApplication::translate("tabulo::editor::Recovery", "cannot make the folder %1")
                         .arg(displayFileName(folder_));
            return false;
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString path = QDir(folder_).filePath(
            QStringLiteral("table-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)) + kSuffix);
        auto lock = lockFor(path);
        if (!lock->tryLock(0)) {
            error_
                = QCoreApplication::translate("tabulo::editor::Recovery", "cannot lock %1").arg(displayFileName(path));
            return false;
        }
        lock_ = std::move(lock);
        path_ = path;
    }
    const QByteArray data = recoveryBytes({ fileName, newTable, QDateTime::currentDateTimeUtc(), table, onDisk });
    authoring::AtomicFile file(path_);
    // A write shorter than the data fails like a failing open or commit; error_ then holds the
    // file's reason.
    if (!file.open() || file.device().write(data) != data.size() || !file.commit()) {
        error_ = file.errorString();
        return false;
    }
    return true;
}

void RecoveryFile::remove()
{
    if (!path_.isEmpty())
        QFile::remove(path_);
}

LeftRecoveries::LeftRecoveries(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList found
        = dir.entryInfoList({ QStringLiteral("*") + kSuffix }, QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : found) {
        auto lock = lockFor(info.filePath());
        // A live editor's lock holds; a stale one (its editor is gone) is taken over.
        if (lock->tryLock(0))
            held_.emplace(info.filePath(), std::move(lock));
    }
}

QStringList LeftRecoveries::paths() const
{
    // Sorted by modification time and, for equal times, by path, so the oldest copy comes first.
    QList<std::pair<QDateTime, QString>> byAge;
    for (const auto& [path, lock] : held_)
        byAge.append({ QFileInfo(path).lastModified(), path });
    std::sort(byAge.begin(), byAge.end());
    QStringList out;
    for (const auto& entry : byAge)
        out << entry.second;
    return out;
}

RecoveredTable LeftRecoveries::read(const QString& path)
{
    QFile file;
    QString reason;
    if (!authoring::openForReading(file, path, reason))
        throw FileFailure(displayFileName(path), reason);
    authoring::refuseOversizedSource(file.size());
    const QByteArray bytes = file.read(authoring::kMaxSourceBytes + 4096);
    // A failing read throws FileFailure rather than a header fault, so a caller can keep the copy
    // for the next start instead of setting it aside.
    if (file.error() != QFileDevice::NoError)
        throw FileFailure(displayFileName(path), file.errorString());
    return readRecovery(bytes);
}

void LeftRecoveries::discard(const QString& path)
{
    // The copy goes while its lock is still held, so no editor starting meanwhile can take over a
    // copy about to vanish.
    QFile::remove(path);
    held_.erase(path); // unlocks, removing the lock file
}

QString LeftRecoveries::setAside(const QString& path)
{
    QString target = path + kDamagedSuffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + kDamagedSuffix + QString::number(n);
    // An empty result means the copy stayed put; either way the lock is let go. A renamed copy no
    // longer matches *.recovery and is not offered again.
    if (!QFile::rename(path, target))
        target.clear();
    held_.erase(path);
    return target;
}

} // namespace tabulo::editor
