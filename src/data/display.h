#pragma once

#include "types.h"

#include <QString>

namespace tabulo {

// The narrow interfaces through which the element module reaches the windows. Any of these may
// throw a Failure (a cell that refuses a colour), which passes to the caller.

// frmTable: the 216 cells and the quick-info line.
class TableTargets {
public:
    virtual ~TableTargets() = default;
    virtual void setCellEnabled(int index, bool enabled) = 0;
    virtual void setCellVisible(int index, bool visible) = 0;
    virtual void setCellCaption(int index, const QString& caption) = 0;
    // What a screen reader says of the cell besides its caption; shows nothing.
    virtual void setCellDescription(int index, const QString& description) = 0;
    virtual void setCellBackColor(int index, Int32 color) = 0;
    virtual void setCellForeColor(int index, Int32 color) = 0;
    virtual void setQuickInfo(const QString& text) = 0;
};

// frmDescription. Every operation first loads the window, hidden, when it is not loaded.
class PropertiesTargets {
public:
    virtual ~PropertiesTargets() = default;
    virtual void setDataTopicCaption(int row, const QString& caption) = 0;
    virtual QString elementEntryTag(int row) = 0;
    virtual void setElementEntryText(int row, const QString& text) = 0;
    virtual void setByLine(const QString& caption) = 0;
    virtual void showWindow() = 0; // modeless
    virtual void hideWindow() = 0;
};

// Message box codes and answers, numbered as the Windows message box numbers them.
namespace mb {
    inline constexpr int Exclamation = 48; // OK button, exclamation icon
    inline constexpr int WarningYesNoCancel = 4403; // Yes/No/Cancel, exclamation, No default, system-modal
    inline constexpr int IdOk = 1;
    inline constexpr int IdCancel = 2;
    inline constexpr int IdYes = 6;
    inline constexpr int IdNo = 7;
}
inline const QString kBoxTitle = QStringLiteral("Tabuloscope v1.0");

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box and returns the answer code (IdOk, IdYes, IdNo or IdCancel).
    virtual int showMessage(const QString& text, int code, const QString& title) = 0;
};

} // namespace tabulo
