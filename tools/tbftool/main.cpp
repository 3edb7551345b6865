// tbftool: dump, check, build and render Tabuloscope data files (TBF 1.0).

#include "check.h"
#include "csv_source.h"
#include "dump.h"
#include "exit_codes.h"
#include "failure.h"
#include "render.h"
#include "table_source.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace tabulo;
using namespace tabulo::tool;

namespace {

const char* const kDescription = R"(Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).

Verbs:
  dump FILE [--json|--csv]   Print the header, the file information and all
                             216 cells. With --json, print the JSON source
                             that build reads, one cell per line; with --csv,
                             the same as a CSV table for a spreadsheet, one
                             row per record (UTF-8 with a byte-order mark).
  check FILE                 Load FILE exactly as the viewer does. For a
                             refused file, say where and why: record, cell,
                             field, byte offset and what was found. For a
                             file that loads, warn about text that does not
                             contrast 4.5 : 1 with its background, visible
                             cells with no caption and no texts, and
                             duplicate symbols.
  build SOURCE OUT.TBF       Write a TBF 1.0 file from a source, read by its
                             extension: SOURCE.json, or SOURCE.csv with comma
                             or semicolon separators in UTF-8 or
                             Windows-1252. The file is written to a
                             temporary file and renamed over OUT only when
                             complete.
  render FILE OUT            Draw the table window as the viewer shows FILE,
                             offscreen, into OUT by its extension: OUT.png, a
                             picture of the window's size times --scale;
                             OUT.svg and OUT.pdf, the table as shapes and
                             real text for print, the PDF on one A4
                             landscape page.

Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong)";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

ExitCode cannotOpen(const FileFailure& failure)
{
    err() << "tbftool: cannot open " << failure.path << ": " << failure.reason << Qt::endl;
    return ExitCannotOpen;
}

ExitCode usage(const QString& problem)
{
    err() << "tbftool: " << problem << "\n"
          << "Usage: tbftool dump FILE [--json | --csv] | check FILE | build SOURCE.{json,csv} OUT.TBF | "
             "render FILE OUT.{png,svg,pdf} [--scale N]\n"
          << "Run tbftool --help for more." << Qt::endl;
    return ExitCannotOpen;
}

enum class DumpForm { Text, Json, Csv };

ExitCode dump(const QString& path, DumpForm form)
{
    QByteArray bytes;
    try {
        bytes = readDataFile(path);
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    }
    if (form != DumpForm::Text) {
        try {
            const TableSource table = readTable(bytes);
            const QByteArray source = form == DumpForm::Json ? toJson(table) : toCsv(table);
            out().flush();
            std::fwrite(source.constData(), 1, static_cast<std::size_t>(source.size()), stdout);
            return std::fflush(stdout) == 0 ? ExitOk : ExitCannotOpen;
        } catch (const FormatFailure& f) {
            err() << path << ": record " << f.record << " cannot be read: " << f.field << " at byte " << f.offset
                  << ": " << f.found << Qt::endl;
            return ExitFormatFailure;
        }
    }
    bool unreadable = false;
    out() << dumpText(path, bytes, unreadable);
    out().flush();
    return unreadable ? ExitFormatFailure : ExitOk;
}

ExitCode check(const QString& path)
{
    try {
        const CheckReport report = checkFile(path);
        out() << formatReport(path, report);
        out().flush();
        return report.verdict;
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    }
}

ExitCode build(const QString& sourcePath, const QString& outPath)
{
    // The name says which reader, never the content: a file is not read as a form it does not claim.
    const QString form = QFileInfo(sourcePath).suffix().toLower();
    if (form != u"json" && form != u"csv")
        return usage(QStringLiteral("build reads SOURCE.json or SOURCE.csv (by the extension, in any case), "
                                    "not \"%1\"")
                         .arg(sourcePath));

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        err() << "tbftool: cannot open " << sourcePath << ": " << source.errorString() << Qt::endl;
        return ExitCannotOpen;
    }
    // A table's source takes well under 1 MiB however its texts are escaped. Reading stops past the
    // limit, so that a wrong name (a huge file, a device) cannot take all the memory.
    const QByteArray text = source.read(kMaxSourceBytes + 1);
    if (source.error() != QFileDevice::NoError) {
        err() << "tbftool: cannot read " << sourcePath << ": " << source.errorString() << Qt::endl;
        return ExitCannotOpen;
    }
    source.close();

    QByteArray bytes;
    try {
        if (text.size() > kMaxSourceBytes)
            throw SourceFailure(QString(),
                QStringLiteral("more than %1 MiB, far more than the source of any table takes")
                    .arg(kMaxSourceBytes >> 20));
        bytes = buildFile(form == u"csv" ? fromCsv(text) : fromJson(text));
    } catch (const SourceFailure& failure) {
        err() << sourcePath << ": " << failure.message() << Qt::endl;
        err() << "tbftool: " << outPath << " not written" << Qt::endl;
        return ExitFormatFailure;
    }

    const QFileInfo sourceInfo(sourcePath);
    const QFileInfo outInfo(outPath);
    if (outInfo.exists() && outInfo.canonicalFilePath() == sourceInfo.canonicalFilePath()) {
        err() << "tbftool: " << outPath << " is the source itself; not written" << Qt::endl;
        return ExitCannotOpen;
    }

    // A temporary file beside OUT, renamed over it only once every byte is written.
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err() << "tbftool: cannot write " << outPath << ": " << file.errorString() << Qt::endl;
        return ExitCannotOpen;
    }
    out() << outPath << ": " << bytes.size() << " bytes written" << Qt::endl;

    // What the viewer will make of it: a faithful build may still be a file it refuses.
    try {
        const CheckReport report = checkFile(outPath);
        if (report.verdict != ExitOk || !report.warnings.isEmpty())
            err() << formatReport(outPath, report) << Qt::flush;
    } catch (const FileFailure& failure) {
        cannotOpen(failure);
    }
    return ExitOk;
}

// The verb decides whether the tool needs a GUI application, before any Qt object exists.
QString verbIn(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--scale") == 0) {
            ++i;
            continue;
        }
        if (a[0] != '-')
            return QString::fromLocal8Bit(a);
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const bool gui = verbIn(argc, argv) == u"render";
    // Rendering needs no screen: unless a platform is chosen, draw offscreen.
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app
        = gui ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tbftool"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("dump: print the JSON source."));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), QStringLiteral("dump: print the CSV table, for a spreadsheet."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
        QStringLiteral("render: device pixels per window pixel of a PNG, from 1 to 8 (default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(jsonOption);
    parser.addOption(csvOption);
    parser.addOption(scaleOption);
    parser.addPositionalArgument(QStringLiteral("verb"), QStringLiteral("dump, check, build or render."));
    parser.addPositionalArgument(
        QStringLiteral("arguments"), QStringLiteral("The verb's files."), QStringLiteral("[arguments...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(helpOption)) {
        out() << parser.helpText() << Qt::flush;
        return ExitOk;
    }
    if (parser.isSet(versionOption)) {
        out() << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return ExitOk;
    }

    const QStringList args = parser.positionalArguments();
    const QString verb = args.value(0);
    const auto wants = [&](qsizetype files) { return args.size() == files + 1; };
    if (parser.isSet(jsonOption) && verb != u"dump")
        return usage(QStringLiteral("--json belongs to dump"));
    if (parser.isSet(csvOption) && verb != u"dump")
        return usage(QStringLiteral("--csv belongs to dump"));
    if (parser.isSet(jsonOption) && parser.isSet(csvOption))
        return usage(QStringLiteral("dump prints either --json or --csv"));
    if (parser.isSet(scaleOption) && verb != u"render")
        return usage(QStringLiteral("--scale belongs to render"));

    if (verb == u"dump" && wants(1))
        return dump(args.at(1),
            parser.isSet(jsonOption)      ? DumpForm::Json
                : parser.isSet(csvOption) ? DumpForm::Csv
                                          : DumpForm::Text);
    if (verb == u"check" && wants(1))
        return check(args.at(1));
    if (verb == u"build" && wants(2))
        return build(args.at(1), args.at(2));
    if (verb == u"render" && wants(2)) {
        const auto format = renderFormatFor(args.at(2));
        if (!format)
            return usage(QStringLiteral("render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not \"%1\"")
                             .arg(args.at(2)));
        if (parser.isSet(scaleOption) && *format != RenderFormat::Png)
            return usage(QStringLiteral("--scale belongs to PNG pictures; SVG and PDF are drawn as vectors"));
        bool ok = false;
        const double scale = parser.value(scaleOption).toDouble(&ok);
        if (!ok || !(scale >= 1 && scale <= 8))
            return usage(QStringLiteral("--scale takes a number from 1 to 8"));
        return renderTable(args.at(1), args.at(2), *format, scale, out(), err());
    }
    if (verb.isEmpty())
        return usage(QStringLiteral("no verb given"));
    if (verb != u"dump" && verb != u"check" && verb != u"build" && verb != u"render")
        return usage(QStringLiteral("unknown verb \"%1\"").arg(verb));
    return usage(QStringLiteral("wrong number of arguments for %1").arg(verb));
}
