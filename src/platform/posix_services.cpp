/*
 * Implements the screen, process and file services on Qt and POSIX calls. File and folder names
 * cross into and out of the system as bytes, through encodeFileName and decodeFileName, so names
 * that are not UTF-8 come back unchanged. The process service reads the current directory once,
 * when it is constructed. findFile instead resolves relative names against whatever directory is
 * current when it is called, which changeDirectory may have moved. findFile uses wildcardMatch to
 * test each folder entry against the last part of the name.
 */
#include "posix_services.h"

#include "failure.h"
#include "file_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulo {

QSizeF QtScreenService::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the answer is an empty size.
    return screen ? QSizeF(screen->size()) : QSizeF();
}

namespace {

    // Kept as bytes, like every file name: the folder's name need not be UTF-8. Empty when the folder
    // has gone or cannot be named.
    QString currentFolder()
    {
        // With a null buffer and size 0, getcwd allocates a buffer that fits the path; that buffer
        // must be released with free.
        char* path = ::getcwd(nullptr, 0);
        if (!path)
            return {};
        const QString folder = decodeFileName(QByteArray(path));
        std::free(path);
        return folder;
    }

} // namespace

// The folder is read here, so changeDirectory calls made later leave startFolder as it was at
// construction.
PosixProcessService::PosixProcessService(QStringList arguments)
    : arguments_(std::move(arguments))
    , startFolder_(currentFolder())
{
}

// Rejoins the arguments with one blank each. A name passed unquoted as "my file.txt" arrives as
// two arguments and comes back as "my file.txt".
QString PosixProcessService::argumentText() const { return arguments_.join(QLatin1Char(' ')); }

QString PosixProcessService::programFolder() const
{
    // The executable's own path with every symlink resolved, kept as bytes: the folder's name need
    // not be UTF-8.
    char* resolved = ::realpath("/proc/self/exe", nullptr);
    // When /proc/self/exe cannot be resolved, falls back to Qt's path of the executable,
    // canonicalised.
    if (!resolved)
        return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QByteArray path(resolved);
    std::free(resolved);
    // Cuts the file name off: "/usr/bin/app" gives "/usr/bin". A file directly under the root
    // (slash at 0) keeps "/" rather than an empty text.
    const qsizetype slash = path.lastIndexOf('/');
    path.truncate(slash <= 0 ? 1 : slash);
    return decodeFileName(path);
}

QString PosixProcessService::startFolder() const { return startFolder_; }

void PosixProcessService::changeDirectory(const QString& folder)
{
    // Encodes the name back to bytes, so a folder that came from decodeFileName reaches the same
    // directory; errno's text goes into the failure.
    if (::chdir(encodeFileName(folder).constData()) != 0)
        throw FileFailure(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

const QList<QStringList>& PosixProcessService::controlPanelCandidates()
{
    // Built once, on first use. Each entry is a program name followed by the arguments passed to
    // it.
    static const QList<QStringList> candidates {
        { QStringLiteral("gnome-control-center"), QStringLiteral("display") },
        { QStringLiteral("systemsettings"), QStringLiteral("kcm_kscreen") },
        { QStringLiteral("xfce4-display-settings") },
        { QStringLiteral("lxqt-config-monitor") },
        { QStringLiteral("arandr") },
    };
    return candidates;
}

void PosixProcessService::startControlPanel()
{
    // The first candidate found on PATH ends the loop; the result of startDetached is not checked,
    // so later candidates are not tried.
    for (const QStringList& candidate : controlPanelCandidates()) {
        const QString program = QStandardPaths::findExecutable(candidate.first());
        if (program.isEmpty())
            continue;
        // Detached and without a shell: the arguments are ours, never the user's.
        QProcess::startDetached(program, candidate.mid(1));
        return;
    }
}

// _Exit skips atexit handlers, static destructors and stdio flushing, so nothing still buffered is
// written.
void PosixProcessService::endProcess() { std::_Exit(0); }

bool wildcardMatch(const QString& pattern, const QString& name)
{
    // Iterative matcher with one backtrack point: linear enough for file names, no recursion.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

namespace {

    bool isRegularFile(const QString& path)
    {
        struct stat st { };
        // stat follows symlinks, so a link to a regular file counts; directories, devices and
        // dangling links do not.
        return ::stat(encodeFileName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

    bool isHiddenName(const QString& base) { return base.startsWith(QLatin1Char('.')); }

} // namespace

QString PosixFileService::findFile(const QString& name) const
{
    if (name.isEmpty())
        return {};
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : name.left(slash + 1); // keeps the slash
    const QString base = name.mid(slash + 1);
    // A name ending in a slash has an empty base, so nothing is found.
    if (base.isEmpty() || isHiddenName(base))
        return {};

    const bool wildcard = base.contains(QLatin1Char('*')) || base.contains(QLatin1Char('?'));
    // Without wildcards the name is checked as given, a relative one against the current
    // directory.
    if (!wildcard)
        return isRegularFile(name) ? name : QString();

    // An empty folder means the current directory; otherwise the folder keeps its trailing slash,
    // so folder + entry is a usable path.
    const QByteArray dirPath = encodeFileName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir)
        return {};
    QStringList matches;
    while (const dirent* entry = ::readdir(dir)) {
        const QString entryName = decodeFileName(QByteArray(entry->d_name));
        // Dot-first entries, "." and ".." included, are skipped before matching; each match must
        // also be a regular file.
        if (!isHiddenName(entryName) && wildcardMatch(base, entryName) && isRegularFile(folder + entryName))
            matches.append(entryName);
    }
    ::closedir(dir);
    if (matches.isEmpty())
        return {};
    // readdir order is arbitrary; answer the same file every time.
    std::sort(matches.begin(), matches.end());
    // The answer keeps the folder as the caller wrote it, relative or absolute.
    return folder + matches.first();
}

} // namespace tabulo
