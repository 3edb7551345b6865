#pragma once

// The viewer's table window with a table loaded into it, wired as the viewer wires it but never put on
// the screen: what tbftool render and the editor's print and export draw.

#include "check.h"
#include "frm_description.h"
#include "frm_table.h"
#include "managed_window.h"
#include "mod_elements.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tabulo::print {

class TableWindow {
public:
    TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    // Each loads as the viewer's Open does, after a reset, and returns the messages the viewer would
    // have shown; empty when the table loaded. loadFile throws FileFailure when the file cannot be opened.
    QStringList loadFile(const QString& path);
    QStringList loadBytes(const QByteArray& bytes);

    FrmTable& table() { return table_; }
    FrmDescription& description() { return description_; }
    // What the window does not show itself: each cell's record and the file information.
    const ModElements& module() const { return module_; }

private:
    QStringList loaded(const std::function<void()>& load);

    WindowManager windows_;
    FrmTable table_ { windows_ };
    FrmDescription description_ { windows_ };
    authoring::CapturedBoxes boxes_;
    ModElements module_ { table_, description_, boxes_ };
};

} // namespace tabulo::print
