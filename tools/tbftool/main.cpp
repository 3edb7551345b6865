// tbftool: dump, check, build, render and colour Tabuloscope data files (TBF 1.0).

#include "build_file.h"
#include "byte_named_file.h"
#include "check.h"
#include "colour_by.h"
#include "csv_source.h"
#include "dump.h"
#include "exit_codes.h"
#include "failure.h"
#include "file_name.h"
#include "json_source.h"
#include "render.h"
#include "report.h"
#include "table_source.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tabulo;
using namespace tabulo::tool;
using namespace tabulo::authoring;

namespace {

// Marked for translation in the "tbftool" context but kept in English here. description()
// translates it when --help is built, after the translators are installed.
const char* const kSummary
    = QT_TRANSLATE_NOOP("tbftool", "Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).");

// The table printed at the end of --help. Its numbers are the values of ExitCode, so one cannot
// change without the other.
const char* const kExitCodes = QT_TRANSLATE_NOOP("tbftool", R"(Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong)");

// The options, each of which belongs to one verb (see verbs()). Their descriptions are in English;
// the parser gets them in the user's language (shownOption).
const QCommandLineOption kJsonOption(
    QStringLiteral("json"), QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "dump: print the JSON source.")));
const QCommandLineOption kCsvOption(QStringLiteral("csv"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "dump: print the CSV table, for a spreadsheet.")));
// Shared by render and colour-by with different meanings: a pixel factor for one, a colour-scale
// name for the other. Its default "1" makes parser.value() return "1" when the option is absent,
// which runRender relies on.
const QCommandLineOption kScaleOption(QStringLiteral("scale"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool",
        "render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.")),
    QStringLiteral("SCALE"), QStringLiteral("1"));
const QCommandLineOption kWhiteOption(QStringLiteral("white"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "render: a white background instead of the window's grey.")));
const QCommandLineOption kBlankCaptionsOption(QStringLiteral("blank-captions"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool",
        "render: leave out the elements' symbols (the cells that show the properties window); every other "
        "cell keeps its caption. Adds the worksheet's lines unless --no-worksheet.")));
const QCommandLineOption kWorksheetOption(QStringLiteral("worksheet"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool",
        "render: a worksheet's lines: a title line, a line for name, class and date, and the period numbers "
        "left of the grid.")));
const QCommandLineOption kNoWorksheetOption(QStringLiteral("no-worksheet"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "render: --blank-captions without the worksheet's lines.")));
const QCommandLineOption kTitleOption(QStringLiteral("title"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "tbftool", "render: the worksheet's title line (default: the table's by-line); adds the worksheet's lines.")),
    QStringLiteral("TEXT"));
const QCommandLineOption kOutlineOption(QStringLiteral("outline"),
    QStringLiteral(
        QT_TRANSLATE_NOOP("tbftool", "render: no fills: black borders and black captions on white, for a copier.")));
const QCommandLineOption kLightFillsOption(QStringLiteral("light-fills"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool",
        "render: each fill lightened until black on it contrasts as black on the window's grey; captions black.")));
const QCommandLineOption kWindowOption(QStringLiteral("window"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "tbftool", "render: a PNG of the whole window, menu bar included, as a user sees it (documentation).")));
const QCommandLineOption kClassesOption(QStringLiteral("classes"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "colour-by: 3 to 9 classes (default 5), or smooth.")),
    QStringLiteral("N"));
const QCommandLineOption kQuantilesOption(QStringLiteral("quantiles"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "colour-by: classes of equal counts, not equal widths.")));
const QCommandLineOption kTemperatureOption(QStringLiteral("temperature"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "colour-by state: the temperature, 25C or 298K (default 25C).")),
    QStringLiteral("T"));
const QCommandLineOption kValueInQuickInfoOption(QStringLiteral("value-in-quick-info"),
    QStringLiteral(QT_TRANSLATE_NOOP("tbftool", "colour-by: the value in each element's quick info.")));

// The command line, each argument decoded without loss.
QStringList argumentsOf(int argc, char** argv)
{
    // Index 0, the program path, is kept, because QCommandLineParser::parse() skips the first
    // argument as the program name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeFileName(QByteArray(argv[i]));
    return arguments;
}

QTextStream& out()
{
    // Created on first use and kept for the life of the process. All text output goes through this
    // one stream, and raw writes to stdout flush it first so the output stays in order.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Each verb reports a file it cannot open in the same way and exits with 3. The path is shown
// through displayFileName, as in every message here.
ExitCode cannotOpen(const FileFailure& failure)
{
    err() << "tbftool: "
          << QCoreApplication::translate("tbftool", "cannot open %1: %2")
                 .arg(displayFileName(failure.path), failure.reason)
          << Qt::endl;
    return ExitCannotOpen;
}

// Declared ahead because the run functions call it, while its definition needs verbs(), which
// holds those run functions.
ExitCode usage(const QString& problem);

// `option` as --help shows it: its description in the user's language.
QCommandLineOption shownOption(const QCommandLineOption& option)
{
    QCommandLineOption shown = option;
    // The English description doubles as the translation key. The same text was marked with
    // QT_TRANSLATE_NOOP in the "tbftool" context, so the lookup finds it, and an untranslated text
    // comes back unchanged.
    shown.setDescription(QCoreApplication::translate("tbftool", option.description().toUtf8().constData()));
    return shown;
}

enum class DumpForm { Text, Json, Csv };

// Reads the whole file once. A file that cannot be read exits with 3 before anything is printed.
ExitCode dump(const QString& path, DumpForm form)
{
    QByteArray bytes;
    try {
        bytes = readDataFile(path);
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    }
    // JSON and CSV go through readTable, which throws FormatFailure for a record it cannot read.
    // That replaces the whole output with one message and exit 2, whereas the text dump carries on
    // past such records.
    if (form != DumpForm::Text) {
        try {
            const TableSource table = readTable(bytes);
            const QByteArray source = form == DumpForm::Json ? toJson(table) : toCsv(table);
            // The source is written as raw bytes with fwrite, past the text stream. Flushing out()
            // first keeps anything it still buffers ahead of those bytes.
            out().flush();
            std::fwrite(source.constData(), 1, static_cast<std::size_t>(source.size()), stdout);
            // A failed final flush counts as output that cannot be written: exit 3.
            return std::fflush(stdout) == 0 ? ExitOk : ExitCannotOpen;
        } catch (const FormatFailure& f) {
            err() << displayFileName(path) << ": "
                  << QCoreApplication::translate("tbftool", "record %1 cannot be read: %2 at byte %3: %4")
                         .arg(QString::number(f.record), f.field, QString::number(f.offset), f.found)
                  << Qt::endl;
            return ExitFormatFailure;
        }
    }
    bool unreadable = false;
    // The text dump always prints all it can. `unreadable` only chooses the exit code: 2 when any
    // record failed.
    out() << dumpText(displayFileName(path), bytes, unreadable);
    out().flush();
    return unreadable ? ExitFormatFailure : ExitOk;
}

// checkFile throws FileFailure only when the file cannot be opened. Every verdict it reaches,
// refused or not, is printed and turned into the exit code.
ExitCode check(const QString& path)
{
    try {
        const CheckReport report = checkFile(path);
        out() << formatReport(displayFileName(path), report);
        out().flush();
        return exitCodeOf(report.verdict);
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    }
}

// Writes `bytes` to a temporary file beside `outPath`, renamed over it only once every byte is written.
bool writeAtomically(const QString& outPath, const QByteArray& bytes)
{
    AtomicFile file(outPath);
    // The chain stops at the first step that fails, so a short write never reaches commit() and
    // outPath keeps its old contents.
    if (!file.open() || file.device().write(bytes) != bytes.size() || !file.commit()) {
        err() << "tbftool: "
              << QCoreApplication::translate("tbftool", "cannot write %1: %2")
                     .arg(displayFileName(outPath), file.errorString())
              << Qt::endl;
        return false;
    }
    return true;
}

// What the viewer makes of a file just written, when that is anything but a clean load.
void reportWhatTheViewerFinds(const QString& path)
{
    // Runs after a successful write and never changes the exit code. A refused verdict or warnings
    // go to stderr, a clean load prints nothing, and a file that cannot be reopened only gets the
    // cannot-open message.
    try {
        const CheckReport report = checkFile(path);
        if (report.verdict != Verdict::Loads || report.hasWarnings())
            err() << formatReport(displayFileName(path), report) << Qt::flush;
    } catch (const FileFailure& failure) {
        cannotOpen(failure);
    }
}

// The steps go in this order: choose the reader by extension, read the source under a size cap,
// build the bytes, refuse to overwrite the source, have the viewer's loader judge a trial copy,
// and only then write OUT. Every refusal leaves OUT untouched.
ExitCode build(const QString& sourcePath, const QString& outPath)
{
    // The name says which reader, never the content: a file is not read as a form it does not claim.
    const QString shownSource = displayFileName(sourcePath);
    const QString shownOut = displayFileName(outPath);
    // suffix() takes what follows the last dot, and toLower() lets "data.JSON" or "table.Csv"
    // through. "table.csv.bak" has the suffix "bak" and is refused.
    const QString form = QFileInfo(sourcePath).suffix().toLower();
    if (form != u"json" && form != u"csv")
        return usage(QCoreApplication::translate("tbftool",
            "build reads SOURCE.json or SOURCE.csv (by the extension, in any case), "
            "not \"%1\"")
                         .arg(shownSource));

    QFile source;
    QString reason;
    if (!openForReading(source, sourcePath, reason)) {
        err() << "tbftool: " << QCoreApplication::translate("tbftool", "cannot open %1: %2").arg(shownSource, reason)
              << Qt::endl;
        return ExitCannotOpen;
    }
    // Reading stops just past the limit, which the readers refuse, so that a wrong name (a huge file)
    // cannot take all the memory; a FIFO or a device was refused on opening.
    const QByteArray text = source.read(kMaxSourceBytes + 1);
    // A read that returns fewer bytes than asked for is normal for a short file, so the device's
    // error state, not the length, tells a read failure apart.
    if (source.error() != QFileDevice::NoError) {
        err() << "tbftool: "
              << QCoreApplication::translate("tbftool", "cannot read %1: %2").arg(shownSource, source.errorString())
              << Qt::endl;
        return ExitCannotOpen;
    }
    source.close();

    QByteArray bytes;
    try {
        // fromCsv and fromJson both yield the table that buildFile takes. A SourceFailure from
        // reading or building ends with exit 2 and nothing written.
        bytes = buildFile(form == u"csv" ? fromCsv(text) : fromJson(text));
    } catch (const SourceFailure& failure) {
        err() << shownSource << ": " << failure.message() << Qt::endl;
        err() << "tbftool: " << QCoreApplication::translate("tbftool", "%1 not written").arg(shownOut) << Qt::endl;
        return ExitFormatFailure;
    }

    // Checked before anything is written, so even a build that would succeed never replaces its
    // own source. This exits with 3.
    if (sameFile(outPath, sourcePath)) {
        err() << "tbftool: "
              << QCoreApplication::translate("tbftool", "%1 is the source itself; not written").arg(shownOut)
              << Qt::endl;
        return ExitCannotOpen;
    }

    // A faithful build may still be a file the viewer refuses (a date past the year 9999, a colour it
    // does not know): the viewer's own loader judges the bytes first, and such a file is never written.
    QTemporaryFile trial;
    // QTemporaryFile creates the trial copy in the temporary directory and deletes it when
    // destroyed. flush() makes every byte visible to judgeFile, which reads the copy by its name.
    if (!trial.open() || trial.write(bytes) != bytes.size() || !trial.flush()) {
        err() << "tbftool: "
              << QCoreApplication::translate("tbftool", "cannot write %1: %2")
                     .arg(displayFileName(trial.fileName()), trial.errorString())
              << Qt::endl;
        return ExitCannotOpen;
    }
    try {
        const CheckReport verdict = judgeFile(trial.fileName());
        // A refusal is reported under the source's name, since the trial file's name means nothing
        // to the user, and exits with the code of that verdict.
        if (verdict.verdict != Verdict::Loads) {
            err() << formatReport(shownSource, verdict) << Qt::flush;
            err() << "tbftool: "
                  << QCoreApplication::translate("tbftool", "%1 not written: the viewer would refuse it").arg(shownOut)
                  << Qt::endl;
            return exitCodeOf(verdict.verdict);
        }
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    }
    // Closed only after judging. The file itself goes away when `trial` is destroyed at return.
    trial.close();

    if (!writeAtomically(outPath, bytes))
        return ExitCannotOpen;
    // %n picks the plural form from the number of bytes written.
    out() << shownOut << ": " << QCoreApplication::translate("tbftool", "%n bytes written", nullptr, int(bytes.size()))
          << Qt::endl;
    // The warnings and notes of what was written (a caption hard to read, a record nearly full).
    reportWhatTheViewerFinds(outPath);
    // Warnings from the second check do not change the result: a file that was written exits with
    // 0.
    return ExitOk;
}

// Works like build, but the table comes from an existing TBF file. IN is judged, read, coloured,
// built and written atomically, and any step that fails leaves OUT as it was.
ExitCode colourBy(const QString& inPath, const QString& outPath, const ColourOptions& options)
{
    const QString shownIn = displayFileName(inPath);
    const QString shownOut = displayFileName(outPath);
    const auto notWritten = [&shownOut] {
        err() << "tbftool: " << QCoreApplication::translate("tbftool", "%1 not written").arg(shownOut) << Qt::endl;
    };
    // Only a file the viewer loads is coloured: what colouring writes the viewer reads, so OUT loads too.
    TableSource table;
    try {
        const CheckReport report = judgeFile(inPath);
        if (report.verdict != Verdict::Loads) {
            err() << formatReport(shownIn, report) << Qt::flush;
            notWritten();
            return exitCodeOf(report.verdict);
        }
        // Read only after the verdict. readDataFile can still throw FileFailure and readTable
        // FormatFailure; both are caught below.
        table = readTable(readDataFile(inPath));
    } catch (const FileFailure& failure) {
        return cannotOpen(failure);
    } catch (const FormatFailure& f) {
        err() << shownIn << ": "
              << QCoreApplication::translate("tbftool", "record %1 cannot be read: %2 at byte %3: %4")
                     .arg(QString::number(f.record), f.field, QString::number(f.offset), f.found)
              << Qt::endl;
        notWritten();
        return ExitFormatFailure;
    }

    // colourTable returns its problems instead of throwing. When the result does not fit, every
    // problem is printed before giving up with exit 2.
    const ColourResult result = colourTable(table, options);
    if (!result.fits()) {
        for (const ColourProblem& problem : result.problems)
            err() << shownIn << ": " << problem.message << Qt::endl;
        notWritten();
        return ExitFormatFailure;
    }
    QByteArray bytes;
    try {
        // buildFile can still refuse the coloured table, which also exits with 2.
        bytes = buildFile(result.table);
    } catch (const SourceFailure& failure) {
        err() << shownIn << ": " << failure.message() << Qt::endl;
        notWritten();
        return ExitFormatFailure;
    }
    if (!writeAtomically(outPath, bytes))
        return ExitCannotOpen;
    // The key's own words for the property: "State at 25 °C", "Covalent radius, pm".
    const QString done = options.property == ColourProperty::None
        ? QCoreApplication::translate("tbftool", "a worksheet (element cells: %1, key cells: %2)")
        : QCoreApplication::translate("tbftool", "coloured by %1 (element cells: %2, key cells: %3)")
              .arg(propertyHeading(options), QStringLiteral("%1"), QStringLiteral("%2"));
    // In the coloured form, one multi-argument arg() call puts the heading in %1 and turns %2 and
    // %3 into %1 and %2, so both forms take the two counts the same way. "coloured by %1 (element
    // cells: %2, key cells: %3)" becomes "coloured by <heading> (element cells: %1, key cells:
    // %2)", and the counts 12 and 4 then fill it.
    out() << shownOut << ": " << done.arg(result.elementCells.size()).arg(result.keyCells.size()) << Qt::endl;
    reportWhatTheViewerFinds(outPath);
    return ExitOk;
}

// main() has already refused options of other verbs. Here only --json and --csv together are
// refused, and neither of them means the text dump.
ExitCode runDump(const QStringList& files, const QCommandLineParser& parser)
{
    if (parser.isSet(kJsonOption) && parser.isSet(kCsvOption))
        return usage(QCoreApplication::translate("tbftool", "dump prints either --json or --csv"));
    return dump(files.at(0),
        parser.isSet(kJsonOption)      ? DumpForm::Json
            : parser.isSet(kCsvOption) ? DumpForm::Csv
                                       : DumpForm::Text);
}

// main() has checked the number of files, so at() stays in range here and in runBuild.
ExitCode runCheck(const QStringList& files, const QCommandLineParser&) { return check(files.at(0)); }

ExitCode runBuild(const QStringList& files, const QCommandLineParser&) { return build(files.at(0), files.at(1)); }

// Checks go from the output's form to the option conflicts. Each refusal is a usage error (exit 3)
// before FILE is read.
ExitCode runRender(const QStringList& files, const QCommandLineParser& parser)
{
    const auto format = renderFormatFor(files.at(1));
    if (!format)
        return usage(QCoreApplication::translate(
            "tbftool", "render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not \"%1\"")
                         .arg(displayFileName(files.at(1))));
    if (parser.isSet(kBlankCaptionsOption) && *format == RenderFormat::Html)
        return usage(QCoreApplication::translate(
            "tbftool", "--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table"));
    // --scale is refused for SVG, PDF and HTML even when it is given as 1.
    if (parser.isSet(kScaleOption) && *format != RenderFormat::Png)
        return usage(QCoreApplication::translate(
            "tbftool", "--scale belongs to PNG pictures; SVG and PDF are drawn as vectors"));
    bool ok = false;
    // When --scale is absent, its default "1" is parsed, so the range check below passes for the
    // default too.
    const double scale = parser.value(kScaleOption).toDouble(&ok);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. "0.5" and "9" fail; "2.5" passes.
    if (!ok || !(scale >= 1 && scale <= 8))
        return usage(QCoreApplication::translate("tbftool", "--scale takes a number from 1 to 8"));
    if (parser.isSet(kOutlineOption) && parser.isSet(kLightFillsOption))
        return usage(QCoreApplication::translate("tbftool", "--outline and --light-fills exclude each other"));
    if (parser.isSet(kWorksheetOption) && parser.isSet(kNoWorksheetOption))
        return usage(QCoreApplication::translate("tbftool", "--worksheet and --no-worksheet exclude each other"));
    print::RenderOptions options;
    options.whiteBackground = parser.isSet(kWhiteOption);
    options.blankCaptions = parser.isSet(kBlankCaptionsOption);
    options.title = parser.value(kTitleOption);
    // The worksheet lines are on when asked for, when a title is given, or with blank captions,
    // and --no-worksheet overrides all three. --blank-captions alone gives a worksheet;
    // --blank-captions --no-worksheet does not.
    options.worksheet = !parser.isSet(kNoWorksheetOption)
        && (parser.isSet(kWorksheetOption) || parser.isSet(kTitleOption) || options.blankCaptions);
    options.fills = parser.isSet(kOutlineOption) ? print::Fills::Outline
        : parser.isSet(kLightFillsOption)        ? print::Fills::Light
                                                 : print::Fills::AsShown;
    const bool window = parser.isSet(kWindowOption);
    if (window && *format != RenderFormat::Png)
        return usage(QCoreApplication::translate("tbftool", "--window belongs to PNG pictures"));
    if (window && (parser.isSet(kWorksheetOption) || parser.isSet(kTitleOption)))
        return usage(QCoreApplication::translate(
            "tbftool", "--window draws the window as it is; a worksheet's lines belong to the table's own picture"));
    // Only reached when neither --worksheet nor --title was given, so this turns off the worksheet
    // that --blank-captions implied.
    if (window)
        options.worksheet = false; // blank captions on the window itself
    return renderTable(files.at(0), files.at(1), *format, scale, window, options, out(), err());
}

// The files are PROPERTY, IN and OUT. Options are checked in a fixed order, whatever their order
// on the command line, each first against the property it may go with. Any refusal exits with 3
// before IN is opened.
ExitCode runColourBy(const QStringList& files, const QCommandLineParser& parser)
{
    ColourOptions options;
    // An unknown property gets a message that lists the option name of each known property.
    if (const auto property = propertyNamed(files.at(0))) {
        options.property = *property;
    } else {
        QStringList names;
        for (const ColourPropertyInfo& info : colourProperties())
            names << QLatin1String(info.option);
        return usage(QCoreApplication::translate("tbftool", "colour-by knows no property \"%1\"; it takes %2")
                         .arg(files.at(0), names.join(QStringLiteral(", "))));
    }
    const ColourPropertyInfo& info = propertyInfo(options.property);
    const QString property = QLatin1String(info.option);
    // Names the option by its first name, for example "--classes does not go with the property
    // <name>".
    const auto notFor = [&property](const QCommandLineOption& option) {
        return usage(QCoreApplication::translate("tbftool", "--%1 does not go with the property %2")
                         .arg(option.names().constFirst(), property));
    };

    if (parser.isSet(kClassesOption)) {
        if (!info.numeric)
            return notFor(kClassesOption);
        const QString value = parser.value(kClassesOption).trimmed();
        bool ok = false;
        const int classes = value.toInt(&ok);
        // The trimmed value is compared with "smooth", ignoring case, before any number is taken,
        // so " Smooth " picks the smooth scale. A number outside kFewestClasses..kMostClasses, or
        // any other text, is refused.
        if (value.compare(QLatin1String("smooth"), Qt::CaseInsensitive) == 0)
            options.classing = Classing::Smooth;
        else if (ok && classes >= kFewestClasses && classes <= kMostClasses)
            options.classes = classes;
        else
            return usage(QCoreApplication::translate("tbftool", "--classes takes a number from %1 to %2, or smooth")
                             .arg(kFewestClasses)
                             .arg(kMostClasses));
    }
    // Handled after --classes, so --classes smooth with --quantiles is refused whichever of the
    // two comes first on the command line.
    if (parser.isSet(kQuantilesOption)) {
        if (!info.numeric)
            return notFor(kQuantilesOption);
        if (options.classing == Classing::Smooth)
            return usage(QCoreApplication::translate("tbftool", "--quantiles makes classes; a smooth scale has none"));
        options.classing = Classing::Quantiles;
    }
    if (parser.isSet(kScaleOption)) {
        // Numeric properties take a scale, and so does DiscoveryEra, the only non-numeric property
        // allowed one here.
        if (!info.numeric && options.property != ColourProperty::DiscoveryEra)
            return notFor(kScaleOption);
        const auto scale = ColourScale::fromName(parser.value(kScaleOption));
        if (!scale)
            return usage(QCoreApplication::translate(
                "tbftool", "--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)")
                             .arg(ColourScale::names().join(QStringLiteral(", "))));
        options.scale = *scale;
    }
    if (parser.isSet(kTemperatureOption)) {
        // --temperature goes with State alone.
        if (options.property != ColourProperty::State)
            return notFor(kTemperatureOption);
        const auto temperature = Temperature::fromText(parser.value(kTemperatureOption));
        if (!temperature)
            return usage(QCoreApplication::translate("tbftool",
                "--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: "
                "25C, -40C, 298K"));
        options.temperature = *temperature;
    }
    if (parser.isSet(kValueInQuickInfoOption)) {
        // Refused with None, the property that colours nothing.
        if (options.property == ColourProperty::None)
            return notFor(kValueInQuickInfoOption);
        options.valueInQuickInfo = true;
    }
    // at(1) is IN and at(2) is OUT.
    return colourBy(files.at(1), files.at(2), options);
}

// The verbs: this one table gives the help, the usage line, the options each verb owns, whether it
// needs a GUI application, and the dispatch.
struct Verb {
    // The word on the command line, matched exactly by findVerb.
    const char* name;
    const char* synopsis; // after "tbftool"
    // Each line, split at '\n', is printed after the 29-column synopsis, so a line of up to 51
    // characters stays within 80 columns.
    const char* help; // for --help, in lines that fit 80 columns after the 29-column synopsis (translations too)
    // The positional arguments after the verb. main() requires exactly this many.
    int files; // how many file arguments it takes
    bool drawsWindows; // needs a QApplication, which must exist before the command line is parsed
    // Pointers to the global options. main() compares these pointers to find which verbs own a set
    // option, so an option shared by two verbs is the same object in both lists.
    std::vector<const QCommandLineOption*> options;
    // Receives only the file arguments, with the verb removed.
    ExitCode (*run)(const QStringList& files, const QCommandLineParser& parser);
};

const std::vector<Verb>& verbs()
{
    // Built on the first call, which main() makes through verbIn() before any Qt application
    // exists. The help texts stay in English until description() translates them.
    static const std::vector<Verb> table {
        { "dump", "dump FILE [--json | --csv]",
            QT_TRANSLATE_NOOP("tbftool",
                "Print the header, the file information and all\n"
                "216 cells. With --json, print the JSON source\n"
                "that build reads, one cell per line; with --csv,\n"
                "the same as a CSV table for a spreadsheet, one\n"
                "row per record (UTF-8 with a byte-order mark)."),
            1, false, { &kJsonOption, &kCsvOption }, runDump },
        { "check", "check FILE",
            QT_TRANSLATE_NOOP("tbftool",
                "Load FILE exactly as the viewer does. For a\n"
                "refused file, say where and why: record, cell,\n"
                "field, byte offset and what was found. For a\n"
                "file that loads, warn about text that does not\n"
                "contrast 4.5 : 1 with its background, visible\n"
                "cells with no caption and no texts, and\n"
                "duplicate symbols."),
            1, false, {}, runCheck },
        { "build", "build SOURCE.{json,csv} OUT.TBF",
            QT_TRANSLATE_NOOP("tbftool",
                "Write a TBF 1.0 file from a source, read by its\n"
                "extension: SOURCE.json, or SOURCE.csv with comma\n"
                "or semicolon separators in UTF-8 or\n"
                "Windows-1252. The file is written to a\n"
                "temporary file and renamed over OUT only when\n"
                "complete."),
            2, false, {}, runBuild },
        { "render", "render FILE OUT.{png,svg,pdf,html} [OPTION...]",
            QT_TRANSLATE_NOOP("tbftool",
                "Draw the table as the viewer shows FILE,\n"
                "offscreen, into OUT by its extension: OUT.png, a\n"
                "picture of the window's client area (--window:\n"
                "the whole window, menu bar included) times\n"
                "--scale; OUT.svg and OUT.pdf, the table as\n"
                "shapes and real text for print, the PDF on one\n"
                "A4 landscape page; OUT.html, one web page that\n"
                "works like the viewer in any browser. --white\n"
                "draws on white instead of the window's grey;\n"
                "--blank-captions leaves out the elements'\n"
                "symbols, for a worksheet with a title line\n"
                "(--title), a line for a pupil's name and the\n"
                "period numbers; --outline draws no fills,\n"
                "--light-fills light ones, for a copier."),
            2, true,
            { &kScaleOption, &kWindowOption, &kWhiteOption, &kBlankCaptionsOption, &kWorksheetOption,
                &kNoWorksheetOption, &kTitleOption, &kOutlineOption, &kLightFillsOption },
            runRender },
        { "colour-by",
            "colour-by PROPERTY IN OUT [--classes N] [--quantiles] [--scale NAME] [--temperature T] "
            "[--value-in-quick-info]",
            QT_TRANSLATE_NOOP("tbftool",
                "Colour the element cells of IN by PROPERTY, and\n"
                "the key cells (cells that show no properties\n"
                "window, in rows without elements) as its key;\n"
                "write OUT as build does. PROPERTY is one of\n"
                "electronegativity, covalent-radius,\n"
                "ionisation-energy, electron-affinity, density,\n"
                "melting-point, boiling-point, atomic-weight,\n"
                "state, block, metals, discovery, or none (a\n"
                "worksheet to colour in). --classes: 3 to 9\n"
                "(default 5), or smooth; --quantiles: classes of\n"
                "equal counts; --scale: viridis (default),\n"
                "cividis, blues, or #RRGGBB:#RRGGBB; --temperature\n"
                "for state (default 25C). Exit code 2: the key\n"
                "or a quick info does not fit, and OUT is left."),
            3, false,
            { &kClassesOption, &kQuantilesOption, &kScaleOption, &kTemperatureOption, &kValueInQuickInfoOption },
            runColourBy },
    };
    return table;
}

// Exact, case-sensitive match. An empty or unknown name gives nullptr, which main() first treats
// as a verb needing no GUI and later refuses as a usage error.
const Verb* findVerb(const QString& name)
{
    for (const Verb& verb : verbs()) {
        if (name == QLatin1String(verb.name))
            return &verb;
    }
    return nullptr;
}

// The text --help shows: the summary, then each verb's synopsis with its help beside it from
// column 29, then the exit codes, all in the user's language.
QString description()
{
    constexpr qsizetype kHelpColumn = 29;
    constexpr qsizetype kHelpWidth = 80;
    constexpr qsizetype kSynopsisIndent = 4;
    QString text = QCoreApplication::translate("tbftool", kSummary) + QStringLiteral("\n\n")
        + QCoreApplication::translate("tbftool", "Verbs:") + QLatin1Char('\n');
    for (const Verb& verb : verbs()) {
        QString line = QStringLiteral("  ") + QLatin1String(verb.synopsis);
        // A synopsis too long for its column gets a line of its own, and one too long for the screen
        // goes on, indented, before an option.
        if (line.size() >= kHelpColumn) {
            // Worked through colour-by: its synopsis is well over 80 columns, so it is cut at the
            // last " [" that starts before column 80. The left part is printed, and the rest goes
            // on a new line indented by four spaces. This repeats until what is left fits.
            while (line.size() > kHelpWidth) {
                const qsizetype cut = line.lastIndexOf(QStringLiteral(" ["), kHelpWidth - 1);
                // A continuation line begins with four spaces and "[", so a " [" found at or
                // before the indent would cut nothing new. Stopping there keeps a single option
                // too long for the screen from looping forever.
                if (cut <= kSynopsisIndent)
                    break;
                text += line.left(cut) + QLatin1Char('\n');
                // mid(cut + 1) drops the space before "[", so the option starts right after the
                // indent.
                line = QString(kSynopsisIndent, QLatin1Char(' ')) + line.mid(cut + 1);
            }
            text += line + QLatin1Char('\n');
            // The synopsis had a line of its own, so the first help line starts with an empty left
            // column.
            line.clear();
        }
        for (const QString& helpLine : QCoreApplication::translate("tbftool", verb.help).split(QLatin1Char('\n'))) {
            // leftJustified pads the synopsis to 29 columns for the first help line, and after
            // clear() later lines get 29 spaces. A short synopsis such as "  check FILE" shares
            // its line with the first help line.
            text += line.leftJustified(kHelpColumn, QLatin1Char(' ')) + helpLine + QLatin1Char('\n');
            line.clear();
        }
    }
    return text + QLatin1Char('\n') + QCoreApplication::translate("tbftool", kExitCodes);
}

// Every command-line problem ends here. The problem, then every verb's synopsis joined by " | ",
// then a pointer to --help all go to stderr.
ExitCode usage(const QString& problem)
{
    QStringList synopses;
    for (const Verb& verb : verbs())
        synopses << QLatin1String(verb.synopsis);
    err() << "tbftool: " << problem << "\n"
          << QCoreApplication::translate("tbftool", "Usage: tbftool %1").arg(synopses.join(QStringLiteral(" | ")))
          << "\n"
          << QCoreApplication::translate("tbftool", "Run tbftool --help for more.") << Qt::endl;
    return ExitCannotOpen; // 3 stands for a wrong command line as well
}

// The verb, found before any Qt object exists: it decides whether the tool needs a GUI application.
QString verbIn(int argc, char** argv)
{
    QStringList takeValues; // "--scale": the next argument is the option's value, not the verb
    for (const Verb& verb : verbs()) {
        for (const QCommandLineOption* option : verb.options) {
            if (!option->valueName().isEmpty())
                takeValues << QStringLiteral("--") + option->names().constFirst();
        }
    }
    // Starting at 1 skips the program path. In "tbftool --scale 2 render a.tbf b.png", "--scale"
    // and its value "2" are skipped and "render" is returned. The form "--scale=2" begins with '-'
    // and is skipped as one argument.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (takeValues.contains(a)) {
            ++i;
            continue;
        }
        // The first argument not starting with '-' is the verb. With none, an empty name comes
        // back and no GUI application is made.
        if (!a.startsWith(QLatin1Char('-')))
            return a;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The verb must be known before the application object exists: only a verb that draws windows
    // gets a QApplication, and its platform is fixed when that object is built.
    const Verb* early = findVerb(verbIn(argc, argv));
    const bool gui = early && early->drawsWindows;
    // Rendering needs no screen, and draws the same wherever it runs: always offscreen, whatever
    // platform the user's desktop names (with no display, Qt aborts on xcb).
    if (gui)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // File names are bytes: Qt's own list of the arguments loses those that are not UTF-8. And Qt
    // never sees the arguments, so that a file named like one of its options (-platform, -style)
    // stays a file name.
    const QStringList arguments = argumentsOf(argc, argv);
    // Its program name is the command's: the usage line reads "tbftool" wherever the binary lies.
    int qtArgc = 1;
    // Eight chars hold "tbftool" and its terminating zero. Qt requires argc and argv to stay valid
    // while the application exists, and these locals of main do.
    std::array<char, 8> programName { "tbftool" };
    std::array<char*, 2> qtArgv { programName.data(), nullptr };
    // A QApplication only for a verb that draws windows; every other verb runs on a
    // QCoreApplication without a display.
    std::unique_ptr<QCoreApplication> app = gui ? std::make_unique<QApplication>(qtArgc, qtArgv.data())
                                                : std::make_unique<QCoreApplication>(qtArgc, qtArgv.data());
    QCoreApplication::setApplicationName(QStringLiteral("tbftool"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Installed after the application exists and before any text below is translated, the help
    // description included.
    installTranslators();

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    QStringList verbNames;
    QList<const QCommandLineOption*> added; // an option that two verbs share is added once
    for (const Verb& verb : verbs()) {
        verbNames << QLatin1String(verb.name);
        for (const QCommandLineOption* option : verb.options) {
            if (!added.contains(option))
                parser.addOption(shownOption(*option));
            added << option;
        }
    }
    // The help lists the verbs as "dump, check, build, render or colour-by.", with the last name
    // joined by the translated "or".
    parser.addPositionalArgument(QCoreApplication::translate("tbftool", "verb"),
        QCoreApplication::translate("tbftool", "%1 or %2.")
            .arg(verbNames.mid(0, verbNames.size() - 1).join(QStringLiteral(", ")), verbNames.last()));
    parser.addPositionalArgument(QCoreApplication::translate("tbftool", "arguments"),
        QCoreApplication::translate("tbftool", "The verb's files."),
        QCoreApplication::translate("tbftool", "[arguments...]"));

    // parse() rather than process(): errors and --help come back here. An unknown option goes
    // through usage() with exit 3, and help goes to stdout with exit 0.
    if (!parser.parse(arguments))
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
    // value(0) gives an empty name when no positional argument was given.
    const QString name = args.value(0);
    // Each set option must belong to the verb given, and this is checked before the verb itself.
    // So "tbftool --json check f.tbf" answers "--json belongs to dump", and an option given with
    // no verb is refused the same way. A shared option names all its owners, such as "render,
    // colour-by" for --scale.
    for (const QCommandLineOption* option : std::as_const(added)) {
        if (!parser.isSet(*option))
            continue;
        QStringList owners;
        for (const Verb& owner : verbs()) {
            if (std::find(owner.options.cbegin(), owner.options.cend(), option) != owner.options.cend())
                owners << QLatin1String(owner.name);
        }
        if (!owners.contains(name))
            return usage(QCoreApplication::translate("tbftool", "--%1 belongs to %2")
                             .arg(option->names().constFirst(), owners.join(QStringLiteral(", "))));
    }
    if (name.isEmpty())
        return usage(QCoreApplication::translate("tbftool", "no verb given"));
    const Verb* verb = findVerb(name);
    if (!verb)
        return usage(QCoreApplication::translate("tbftool", "unknown verb \"%1\"").arg(name));
    // The verb counts as one positional argument: build needs three in all, colour-by four.
    if (args.size() != verb->files + 1)
        return usage(QCoreApplication::translate("tbftool", "wrong number of arguments for %1").arg(name));
    // The verb's name is dropped, so each run function sees its files from index 0.
    return verb->run(args.mid(1), parser);
}
