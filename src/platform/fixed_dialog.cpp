/*
 * Builds a fixed-size dialog window with the program icon and a close button, and swallows Esc so
 * that QDialog's cancel path never runs.
 */
#include "fixed_dialog.h"

#include "program_icon.h"

#include <QKeyEvent>

namespace tabulo {

FixedDialog::FixedDialog(Qt::WindowFlags flags, QSize clientSize, QPoint clientTopLeft)
    : QDialog(nullptr, flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowIcon(programIcon());
    setFixedSize(clientSize);
    setGeometry(QRect(clientTopLeft, clientSize)); // the client area; the frame goes around it
    setSizeGripEnabled(false);
}

void FixedDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepted and returned here, Esc never reaches QDialog, which would otherwise call reject().
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tabulo
