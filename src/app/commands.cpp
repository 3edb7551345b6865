#include "commands.h"

#include "frm_table.h"
#include "mod_elements.h"

#include <QMainWindow>
#include <exception>

namespace tabulo {

void OpenElementFile(FrmTable& table, ModElements& module)
{
    try {
        // The dialog belongs to the table window, as its control.
        const QString name = table.CommonDialog().showOpen(table.mainWindow());
        module.LoadElementFile(name);
    } catch (const std::exception&) {
        // Nothing was read yet, so there is nothing to tell and nothing to undo.
    }
}

} // namespace tabulo
