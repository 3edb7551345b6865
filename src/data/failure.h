#pragma once

#include <QString>
#include <stdexcept>

namespace tabulo {

// Every failure is an exception derived from Failure. In the viewer's flows three places catch them;
// all other code lets them pass (fixedColor in contrast.h, which only tbftool uses, turns a refused
// colour into "no fixed colour"):
// - the loaders (ModElements::LoadElementFile, TryLoadElementFile), once the file is open: any failure
//   shows "This file does not have the TBFv1.0 format" (a wrong header is no failure: it shows the
//   header message). A FileFailure from finding or opening the file passes to their caller;
// - the start-up sequence (Startup): a FileFailure from a loader, for a file that exists but cannot be
//   opened, shows "The file <name> could not be opened: <reason>" and goes on as after a failed load;
//   a failed change to the program's folder shows nothing;
// - the Open command (OpenElementFile): every failure that reaches it (a cancelled dialog, a name that
//   cannot be opened) ends the command without a message; for a dropped file (OpenDroppedFile), which
//   no dialog has shown to be there, a FileFailure shows the start-up's "could not be opened" message.
// tbftool catches them at each verb and reports them on standard error.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& what)
        : std::runtime_error(what.toStdString())
        , message_(what)
    {
    }
    // The whole text: what() ends at the first NUL, which a refused file may well hold.
    QString message() const { return message_; }

private:
    QString message_;
};

// A file could not be found, inspected or opened. `reason` is the system's own wording (strerror).
class FileFailure : public Failure {
public:
    FileFailure(const QString& path, const QString& reason)
        : Failure(path + QStringLiteral(": ") + reason)
        , path(path)
        , reason(reason)
    {
    }
    QString path;
    QString reason;
};

// The bytes of a data file do not follow the TBF 1.0 layout, or could not be read.
// Carries where it happened so that authoring tools can point at it.
class FormatFailure : public Failure {
public:
    FormatFailure(int record, const QString& field, qint64 offset, const QString& found)
        : Failure(QStringLiteral("record %1, %2 at byte %3: %4").arg(record).arg(field).arg(offset).arg(found))
        , record(record)
        , field(field)
        , offset(offset)
        , found(found)
    {
    }
    int record; // 1-based record number in the file; 0 when not tied to a record
    QString field; // e.g. "QuickInfo", "Data(3)", "Symbol"
    qint64 offset; // byte offset in the file where the offending field starts
    QString found; // what was there, in words
};

// A display target refused a value: a colour it cannot show, or a caption with no text form.
class DisplayFailure : public Failure {
public:
    using Failure::Failure;
};

} // namespace tabulo
