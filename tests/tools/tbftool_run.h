#pragma once

// Runs the tbftool binary as a user would, and small helpers shared by its tests.

#include "fixture_writer.h"
#include "records.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

namespace tabulo::test {

struct ToolRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
    QByteArray rawOut;
};
void PrintTo(const ToolRun& run, std::ostream* os);

// Runs the tool in English (englishEnvironment()), or in `environment`.
ToolRun runTool(const QStringList& arguments);
ToolRun runTool(const QStringList& arguments, const QProcessEnvironment& environment);
// The system's environment, with the messages locale C.UTF-8 and no LANGUAGE.
QProcessEnvironment englishEnvironment();

// What `check` prints for a refused file, read back from its output.
struct Located {
    int record = -1;
    QString field;
    qint64 offset = -1;
    QString found;
};
std::optional<Located> locatedIn(const QString& checkOutput);

QByteArray readAll(const QString& path);

// Runs the tool with arguments given as bytes, as a shell passes them: QProcess would pass a name that
// is not UTF-8 through Qt's lossy encoding.
ToolRun runToolWithBytes(const QList<QByteArray>& arguments);

// Where each field of `record` (cell `cell`) starts in the file, counted from its encoding alone.
qint64 elementFieldOffset(int cell, const ElementRecord& record, const QString& field);

// The bytes the reader reads from each record of a file, and whether the rest of every record is zero.
QByteArray readPart(const QByteArray& file, int record);
bool unreadTailsAreZero(const QByteArray& file);

} // namespace tabulo::test
