#include "startup.h"

#include "failure.h"
#include "file_name.h"
#include "mod_elements.h"
#include "ui_text.h"

#include <QCoreApplication>

namespace tabulo {

Startup::Startup(Services services)
    : s_(std::move(services))
{
}

void Startup::run()
{
    if (!checkResolution())
        return;
    s_.module.ResetTable();
    try {
        s_.process.changeDirectory(s_.process.programFolder());
    } catch (const FileFailure&) {
        // Nothing to tell the user: names then resolve against the folder the program was started from.
    }
    chooseDataFile();
    s_.showProperties();
}

QString Startup::numberText(float value)
{
    // Whole numbers print without a decimal point; fractional ones (scaled displays) with up to 7 digits.
    return QString::number(static_cast<double>(value), 'g', 7).trimmed();
}

QString Startup::resolutionWarning(float width, float height)
{
    //: "No" opens the desktop's display settings (on Linux there is no Control Panel): a translation may say
    //: "display settings" in its own words. %1x%2 is the screen's size in pixels.
    return QCoreApplication::translate("Startup",
        "This program is designed to be viewed at a resolution of 1024x768 or higher. "
        "The current resolution of %1x%2 might not yield the most optimal results.\r\n\r\n"
        "Continue?  Choosing No will launch Control Panel.")
        .arg(numberText(width), numberText(height));
}

bool Startup::checkResolution()
{
    const QSizeF size = s_.screen.screenSize();
    const auto w = static_cast<float>(size.width());
    const auto h = static_cast<float>(size.height());
    if (!(w < kMinimumWidth || h < kMinimumHeight))
        return true;
    const int answer = s_.boxes.showMessage(resolutionWarning(w, h), mb::WarningYesNoCancel, kBoxTitle);
    if (answer == mb::IdNo)
        s_.process.startControlPanel();
    if (answer == mb::IdNo || answer == mb::IdCancel) {
        s_.process.endProcess();
        return false;
    }
    return true;
}

void Startup::chooseDataFile()
{
    const QString argument = s_.process.argumentText();
    if (argument.isEmpty()) {
        defaultFileStep();
        return;
    }
    const QString name = findArgument(argument);
    if (!name.isEmpty()) {
        if (tryLoad(name) != False)
            defaultFileStep();
        return;
    }
    s_.boxes.showMessage(
        QCoreApplication::translate("Startup", "The file %1 was not found!").arg(displayFileName(argument).toUpper()),
        mb::Exclamation, kBoxTitle);
    defaultFileStep();
}

QString Startup::findArgument(const QString& argument) const
{
    // A relative name typed in a terminal means the folder it was typed in. The program has left that
    // folder for its own by now, where the name is looked up when the start folder has no such file.
    const QString start = s_.process.startFolder();
    if (!argument.startsWith(QLatin1Char('/')) && !start.isEmpty()) {
        const QString there = start + (start.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + argument;
        if (!s_.files.findFile(there).isEmpty())
            return there;
    }
    return s_.files.findFile(argument).isEmpty() ? QString() : argument;
}

void Startup::defaultFileStep()
{
    if (s_.files.findFile(kDefaultFileName).isEmpty()) {
        s_.boxes.showMessage(uiText("Startup", kDefaultNotFoundMessage), mb::Exclamation, kBoxTitle);
        return;
    }
    try {
        s_.module.LoadElementFile(kDefaultFileName);
    } catch (const FileFailure& failure) {
        reportUnopenable(kDefaultFileName, failure.reason);
    }
}

Int16 Startup::tryLoad(const QString& name)
{
    try {
        return s_.module.TryLoadElementFile(name);
    } catch (const FileFailure& failure) {
        reportUnopenable(name, failure.reason);
        return True;
    }
}

QString Startup::unopenableMessage(const QString& name, const QString& reason)
{
    return QCoreApplication::translate("Startup", "The file %1 could not be opened: %2")
        .arg(displayFileName(name), reason);
}

void Startup::reportUnopenable(const QString& name, const QString& reason)
{
    s_.boxes.showMessage(unopenableMessage(name, reason), mb::Exclamation, kBoxTitle);
}

} // namespace tabulo
