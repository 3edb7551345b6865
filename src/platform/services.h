#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tabulo {

// The process and file services the start-up sequence needs, behind interfaces so that tests answer them.

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The primary screen's size in device-independent pixels, the coordinates the windows use.
    virtual QSizeF screenSize() const = 0;
};

class ProcessService {
public:
    virtual ~ProcessService() = default;
    // The program's arguments joined with single blanks: one file name, never parsed for options.
    virtual QString argumentText() const = 0;
    // The folder that holds the executable, symlinks resolved.
    virtual QString programFolder() const = 0;
    // The current directory when the process started, before any change of folder; empty when unknown.
    virtual QString startFolder() const = 0;
    // Throws FileFailure when the folder cannot be entered.
    virtual void changeDirectory(const QString& folder) = 0;
    // Starts the display settings, detached and without a shell; starts nothing when none is installed.
    virtual void startControlPanel() = 0;
    // Ends the process at once: no window handler runs and nothing is written. The program's own
    // implementation never returns; callers still return right after it, so that stand-ins may.
    virtual void endProcess() = 0;
};

class FileService {
public:
    virtual ~FileService() = default;
    // The name of a matching regular, non-hidden file, or the empty text. `*` and `?` in the last
    // component match any fitting file; relative names resolve against the current directory.
    virtual QString findFile(const QString& name) const = 0;
};

} // namespace tabulo
