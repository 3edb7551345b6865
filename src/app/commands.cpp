#include "commands.h"

#include "display.h"
#include "failure.h"
#include "frm_table.h"
#include "mod_elements.h"
#include "startup.h"

#include <QMainWindow>
#include <exception>

namespace tabulo {

void OpenElementFile(ModElements& module, const std::function<QString()>& name)
{
    try {
        module.LoadElementFile(name());
    } catch (const std::exception&) {
        // Nothing was read yet, so there is nothing to tell and nothing to undo.
    }
}

void OpenDroppedFile(ModElements& module, MessageBoxService& boxes, const QString& name)
{
    try {
        module.LoadElementFile(name);
    } catch (const FileFailure& failure) {
        boxes.showMessage(Startup::unopenableMessage(name, failure.reason), mb::Exclamation, kBoxTitle);
    }
}

void OpenElementFile(FrmTable& table, ModElements& module)
{
    // The dialog belongs to the table window, as its control.
    OpenElementFile(module, [&table] { return table.CommonDialog().showOpen(table.mainWindow()); });
}

} // namespace tabulo
