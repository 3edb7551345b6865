#include "commands.h"

#include "frm_table.h"
#include "mod_elements.h"

#include <exception>

namespace tabulo {

void OpenElementFile(FrmTable& table, ModElements& module)
{
    try {
        const QString name = table.CommonDialog().showOpen();
        module.LoadElementFile(name);
    } catch (const std::exception&) {
        // Nothing was read yet, so there is nothing to tell and nothing to undo.
    }
}

} // namespace tabulo
