#pragma once

#include "display.h"
#include "records.h"
#include "types.h"
#include "ui_text.h"

#include <QString>

namespace tabulo {

class TbfSource;

// A cell as the viewer starts and as New leaves it: shown, an empty text caption, grey, no texts.
ElementRecord resetCell();
// "Made by <author> on <date>": the properties window's by-line for the file information `info`.
QString byLine(const FileInfoRecord& info);

// The loaders' two messages, in English; the boxes show them in the user's language (headerMessage(),
// formatMessage()).
inline const QString kHeaderMessage
    = QStringLiteral(QT_TRANSLATE_NOOP("ModElements", "This file does not have the TBFv1.0 header"));
inline const QString kFormatMessage
    = QStringLiteral(QT_TRANSLATE_NOOP("ModElements", "This file does not have the TBFv1.0 format"));
inline QString headerMessage() { return uiText("ModElements", kHeaderMessage); }
inline QString formatMessage() { return uiText("ModElements", kFormatMessage); }

// modElements: the program's whole shared state, the procedures that map it onto the windows, and the
// two loaders. One instance lives for the whole run. It reaches the windows only through the targets.
class ModElements {
public:
    ModElements(TableTargets& table, PropertiesTargets& properties, MessageBoxService& boxes);

    IndexedArray<ElementRecord, 0, kCellCount> ElementTable; // entry 0 is never loaded
    FileInfoRecord FileInfo;
    Int16 CurrentElement = 0;
    Int16 PropertiesClosed = False; // written only by the properties window
    Int16 AboutShown = False; // written only by the About window

    void ResetTable();
    void RefreshTable();
    void ShowQuickInfo(Int16 n);
    void ShowElement(Int16 n);
    // The properties window's by-line: who made the data file, and when.
    QString ByLine() const;

    // Failures before the file is open (no such file, cannot open) pass to the caller as FileFailure.
    // Everything after that is reported in a message box and ends normally.
    void LoadElementFile(const QString& path);
    // Same steps; True when the file was refused or failed to load, False when it loaded.
    Int16 TryLoadElementFile(const QString& path);

    // The loaders' steps after the file is open, on a source that is already open; the loaders run
    // them on the file they opened. Same messages and result as TryLoadElementFile; closes the source.
    Int16 loadOpened(TbfSource& source);

private:
    Int16 load(const QString& path);

    TableTargets& table_;
    PropertiesTargets& properties_;
    MessageBoxService& boxes_;
};

} // namespace tabulo
