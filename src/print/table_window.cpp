#include "table_window.h"

#include "tbf_format.h"

#include <QApplication>
#include <QMainWindow>

namespace tabulo::print {

TableWindow::TableWindow()
{
    table_.attach(module_);
    description_.attach(module_, table_, nullptr);
}

QStringList TableWindow::loaded(const std::function<void()>& load)
{
    boxes_.shown.clear();
    module_.ResetTable();
    load();
    // The window's widgets exist and have their fixed sizes; pending layout and polish are done here
    // rather than at the first drawing.
    table_.mainWindow()->ensurePolished();
    QApplication::processEvents();
    return boxes_.shown;
}

QStringList TableWindow::loadFile(const QString& path)
{
    return loaded([this, &path] { module_.LoadElementFile(path); });
}

QStringList TableWindow::loadBytes(const QByteArray& bytes)
{
    return loaded([this, &bytes] {
        TbfBytes source(bytes);
        module_.loadOpened(source);
    });
}

} // namespace tabulo::print
