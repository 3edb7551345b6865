#pragma once

#include <QDialog>

namespace tabulo {

// A dialog-framed window for the program's small fixed windows. Unlike QDialog it has no cancel
// key: Esc does nothing, and the window only goes when the program hides or unloads it.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(Qt::WindowFlags flags, QSize clientSize, QPoint clientTopLeft);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { }
};

} // namespace tabulo
