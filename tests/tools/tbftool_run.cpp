/*
 * Starts the tbftool binary and turns each run into a ToolRun holding its exit code, crash flag
 * and output, with arguments passed as text through QProcess or as raw bytes through a child-side
 * execv. Both paths share finishRun, which fails the current test when standard error carries a
 * sanitizer report. locatedIn parses the location block from the tool's output. The remaining
 * helpers measure TBF records by re-encoding what TbfImage reads, so tests can find where a field
 * starts and check that the bytes past the read part are zero.
 */
#include "tbftool_run.h"

#include "tbf_format.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace tabulo::test {

void PrintTo(const ToolRun& run, std::ostream* os)
{
    *os << "exit " << run.exitCode << (run.crashed ? " (crashed)" : "") << "\n--- stdout:\n"
        << run.out.left(4000).toStdString() << "\n--- stderr:\n"
        << run.err.left(4000).toStdString();
}

namespace {
    // Waits for the started tool and gathers what it said.
    void finishRun(QProcess& process, const QString& shown, ToolRun& run)
    {
        // Closing the tool's standard input gives it end of input, so a tool that reads stdin
        // cannot wait forever.
        process.closeWriteChannel();
        // A timeout of -1 waits with no limit.
        process.waitForFinished(-1);
        // Qt gives a meaningful exit code only for a normal exit, so tests check crashed before
        // exitCode.
        run.crashed = process.exitStatus() != QProcess::NormalExit;
        run.exitCode = process.exitCode();
        run.rawOut = process.readAllStandardOutput();
        run.out = QString::fromUtf8(run.rawOut);
        run.err = QString::fromUtf8(process.readAllStandardError());
        // Under the sanitizers a fault in the tool shows only on its standard error.
        if (run.err.contains(QStringLiteral("Sanitizer")) || run.err.contains(QStringLiteral("runtime error:")))
            ADD_FAILURE() << "tbftool " << shown.toStdString() << ":\n" << run.err.toStdString();
    }
} // namespace

ToolRun runTool(const QStringList& arguments) { return runTool(arguments, englishEnvironment()); }

QProcessEnvironment englishEnvironment()
{
    // The tool speaks the user's language; the tests read what it says in English, whatever the
    // language of the machine they run on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

ToolRun runTool(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TBFTOOL_PATH), arguments);
    ToolRun run;
    // If the start fails, exitCode stays -1, crashed stays false, and err holds Qt's reason.
    if (!process.waitForStarted(-1)) {
        run.err = process.errorString();
        return run;
    }
    finishRun(process, arguments.join(u' '), run);
    return run;
}

ToolRun runToolWithBytes(const QList<QByteArray>& arguments)
{
    QList<QByteArray> bytes { QByteArrayLiteral(TBFTOOL_PATH) };
    bytes += arguments;
    std::vector<char*> argv;
    // Each argv entry points into a QByteArray held in bytes, so bytes and argv must stay alive
    // until start() returns, when the modifier has run in the child.
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // execv needs a null pointer to end the argument vector.
    argv.push_back(nullptr);
    QProcess process;
    // The child, set up by QProcess (pipes, folder), starts the tool itself with the bytes.
    process.setChildProcessModifier([&argv] {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    });
    // When execv succeeds, the child replaces itself before Qt executes this program, so the empty
    // list is never used. A failed execv shows as exit code 127.
    process.start(QStringLiteral(TBFTOOL_PATH), {});
    ToolRun run;
    if (!process.waitForStarted(-1)) {
        run.err = process.errorString();
        return run;
    }
    finishRun(process, QString::fromLocal8Bit(arguments.join(' ')), run);
    return run;
}

std::optional<Located> locatedIn(const QString& output)
{
    // With MultilineOption, ^ and $ match at each line. Only the first matching line of each kind
    // counts, so "  record: 12" yields 12.
    static const QRegularExpression record(QStringLiteral(R"(^  record: (\d+))"), QRegularExpression::MultilineOption);
    static const QRegularExpression field(QStringLiteral(R"(^  field:  (\S+)$)"), QRegularExpression::MultilineOption);
    static const QRegularExpression offset(QStringLiteral(R"(^  offset: (\d+)$)"), QRegularExpression::MultilineOption);
    static const QRegularExpression found(QStringLiteral(R"(^  found:  (.*)$)"), QRegularExpression::MultilineOption);
    const auto r = record.match(output);
    const auto f = field.match(output);
    const auto o = offset.match(output);
    const auto w = found.match(output);
    // A block missing any of the four lines gives nothing at all rather than a partial Located.
    if (!r.hasMatch() || !f.hasMatch() || !o.hasMatch() || !w.hasMatch())
        return std::nullopt;
    return Located { r.captured(1).toInt(), f.captured(1), o.captured(1).toLongLong(), w.captured(1) };
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

qint64 elementFieldOffset(int cell, const ElementRecord& r, const QString& field)
{
    // Records are 1-based, and cell 1 sits in record kFirstElementRecord, which starts
    // (kFirstElementRecord - 1) * kRecordLength bytes into the file.
    qint64 at = qint64(cell + kFirstElementRecord - 2) * kRecordLength;
    // A field that does not match moves the offset past its encoded bytes, so this chain of steps
    // fixes each field's offset.
    const auto step = [&](const QString& name, const QByteArray& bytes) {
        if (name == field)
            return true;
        at += bytes.size();
        return false;
    };
    // The || chain stops at the first field that matches, leaving at on that field's start.
    if (step(QStringLiteral("Hidden"), tbfwrite::int16(r.Hidden))
        || step(QStringLiteral("Symbol"), tbfwrite::tagged(r.Symbol))
        || step(QStringLiteral("ForeColor"), tbfwrite::int32(r.ForeColor))
        || step(QStringLiteral("BackColor"), tbfwrite::int32(r.BackColor))
        || step(QStringLiteral("QuickInfo"), tbfwrite::text(r.QuickInfo))
        || step(QStringLiteral("HideProperties"), tbfwrite::int16(r.HideProperties)))
        return at;
    for (int row = 1; row <= kPropertyRows; ++row) {
        if (step(QStringLiteral("Data(%1)").arg(row), tbfwrite::text(r.Data(row))))
            return at;
    }
    // A field name that no step knows gives -1.
    return -1;
}

namespace {
    // How many bytes of `record` the reader reads: the length of what it read, written back.
    qint64 readLength(const TbfImage& image, int record)
    {
        // Record 1 is the header, the records before kFirstElementRecord are file-info records,
        // and every later record is an element.
        if (record == 1)
            return tbfwrite::tagged(image.readHeader()).size();
        if (record < kFirstElementRecord)
            return tbfwrite::fileInfo(image.readFileInfo(record)).size();
        return tbfwrite::element(image.readElement(record)).size();
    }

    QByteArray wholeRecord(const QByteArray& file, int record)
    {
        // mid clamps at the end of the file, so a record wholly past the end starts empty and
        // becomes kRecordLength zeros.
        QByteArray bytes = file.mid(qint64(record - 1) * kRecordLength, kRecordLength);
        bytes.append(kRecordLength - bytes.size(), '\0'); // past the end of the file the reader reads zeros
        return bytes;
    }
} // namespace

QByteArray readPart(const QByteArray& file, int record)
{
    // Each call builds a new TbfImage from the whole file.
    return wholeRecord(file, record).left(readLength(TbfImage(file), record));
}

bool unreadTailsAreZero(const QByteArray& file)
{
    const TbfImage image(file);
    for (int record = 1; record <= kRecordCount; ++record) {
        // A read part as long as the record leaves an empty tail, which counts as all zero.
        const QByteArray tail = wholeRecord(file, record).mid(readLength(image, record));
        if (tail.count('\0') != tail.size())
            return false;
    }
    return true;
}

} // namespace tabulo::test
