/*
 * Keeps a copy of the table being edited in a per-user state folder, and finds the copies that
 * editors no longer running left there. A copy is four header lines (a fixed first line, the
 * percent-encoded file name, yes or no for a new table, the UTC write time), then a blank line,
 * then the table as JSON; recoveryBytes writes it and readRecovery parses it. RecoveryFile locks
 * its own path on the first write. LeftRecoveries holds the lock of each copy whose editor is
 * gone, and works only on those copies.
 */
#include "recovery.h"

#include "byte_named_file.h"
#include "file_name.h"
#include "json_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace tabulo::editor {

namespace {

    // The first header line; readRecovery takes nothing else as a recovery copy.
    const QByteArray kMagic = QByteArrayLiteral("Tabuloscope Editor recovery copy 1");
    const QByteArray kFileKey = QByteArrayLiteral("File: ");
    const QByteArray kNewKey = QByteArrayLiteral("New table: ");
    const QByteArray kWrittenKey = QByteArrayLiteral("Written: ");
    const QString kSuffix = QStringLiteral(".recovery");
    const QString kLockSuffix = QStringLiteral(".lock");
    const QString kDamagedSuffix = QStringLiteral(".damaged");

    std::unique_ptr<QLockFile> lockFor(const QString& path)
    {
        // The lock sits beside the copy, so table-X.recovery is locked by table-X.recovery.lock,
        // which the "*.recovery" filter of LeftRecoveries never lists as a copy.
        auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
        // Only a lock whose editor is gone is stale, however long ago it was taken.
        lock->setStaleLockTime(0);
        return lock;
    }

    [[noreturn]] void damaged(const QString& what)
    {
        throw authoring::SourceFailure(QStringLiteral("the header"), what);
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
    // becomes %0A and cannot split the header.
    out += kFileKey + encodeFileName(recovered.fileName).toPercentEncoding("/") + '\n';
    out += kNewKey + (recovered.newTable ? "yes" : "no") + '\n';
    out += kWrittenKey + recovered.written.toUTC().toString(Qt::ISODate).toLatin1() + "\n\n";
    return out + authoring::toJson(recovered.table);
}

RecoveredTable readRecovery(const QByteArray& bytes)
{
    // Only the first blank line ends the header; blank lines inside the JSON after it do not
    // matter.
    const qsizetype end = bytes.indexOf("\n\n");
    if (end < 0)
        damaged(QStringLiteral("no end of the header"));
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    if (lines.size() != 4 || lines.at(0) != kMagic)
        damaged(QStringLiteral("not a recovery copy"));
    const auto value = [&lines](int line, const QByteArray& key) {
        if (!lines.at(line).startsWith(key))
            damaged(QStringLiteral("line %1 does not begin \"%2\"").arg(line + 1).arg(QString::fromLatin1(key)));
        return lines.at(line).mid(key.size());
    };
    RecoveredTable recovered;
    recovered.fileName = decodeFileName(QByteArray::fromPercentEncoding(value(1, kFileKey)));
    const QByteArray isNew = value(2, kNewKey);
    if (isNew != "yes" && isNew != "no")
        damaged(QStringLiteral("line 3 is neither yes nor no"));
    recovered.newTable = isNew == "yes";
    recovered.written = QDateTime::fromString(QString::fromLatin1(value(3, kWrittenKey)), Qt::ISODate);
    if (!recovered.written.isValid())
        damaged(QStringLiteral("line 4 holds no time"));
    recovered.table = authoring::fromJson(bytes.mid(end + 2));
    return recovered;
}

RecoveryFile::RecoveryFile(QString folder)
    : folder_(std::move(folder))
{
}

RecoveryFile::~RecoveryFile() { remove(); }

bool RecoveryFile::write(const TableSource& table, const QString& fileName, bool newTable)
{
    // Only the first write makes the folder and takes a path and its lock; later writes go to the
    // same path_. A first write that fails before the lock is taken starts over in full at the
    // next call.
    if (!lock_) {
        // Only the user can read what they were writing.
        if (!QDir().mkpath(folder_)) {
            error_ = QStringLiteral("cannot make the folder %1").arg(displayFileName(folder_));
            return false;
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString path = QDir(folder_).filePath(
            QStringLiteral("table-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)) + kSuffix);
        auto lock = lockFor(path);
        if (!lock->tryLock(0)) {
            error_ = QStringLiteral("cannot lock %1").arg(displayFileName(path));
            return false;
        }
        lock_ = std::move(lock);
        path_ = path;
    }
    const QByteArray data = recoveryBytes({ fileName, newTable, QDateTime::currentDateTimeUtc(), table });
    authoring::AtomicFile file(path_);
    // A write shorter than the data counts as a failure, like a failing open or commit.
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
    // Sorted by modification time, then by path for equal times, so the oldest copy comes first.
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
    return readRecovery(file.read(authoring::kMaxSourceBytes + 4096));
}

void LeftRecoveries::discard(const QString& path)
{
    // The copy goes while its lock is still held, so no editor starting meanwhile can take it over
    // and offer a copy about to vanish.
    QFile::remove(path);
    held_.erase(path); // unlocks, removing the lock file
}

QString LeftRecoveries::setAside(const QString& path)
{
    QString target = path + kDamagedSuffix;
    // If x.recovery.damaged is taken, x.recovery.damaged2 is tried, then damaged3, and so on.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + kDamagedSuffix + QString::number(n);
    // An empty result tells the caller the copy stayed where it was. Either way the lock goes, and
    // a renamed copy no longer matches *.recovery, so it is not offered again.
    if (!QFile::rename(path, target))
        target.clear();
    held_.erase(path);
    return target;
}

} // namespace tabulo::editor
