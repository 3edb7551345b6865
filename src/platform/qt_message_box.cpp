/*
 * Shows a warning box through QMessageBox for a numeric message box code and answers with the
 * matching result code. The low bits choose between Yes/No/Cancel and a single OK button. Further
 * bits choose the default button, and one more keeps the box above other windows.
 */
#include "qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tabulo {

namespace {
    // Bits of the Windows message box code.
    constexpr int kButtonMask = 0x0F;
    constexpr int kYesNoCancel = 3;
    constexpr int kDefaultMask = 0x300;
    constexpr int kDefaultSecond = 0x100;
    constexpr int kDefaultThird = 0x200;
    constexpr int kSystemModal = 0x1000;
} // namespace

int QtMessageBoxService::showMessage(const QString& text, int code, const QString& title)
{
    // Any other button set, 0 included, gets a single OK button.
    const bool yesNoCancel = (code & kButtonMask) == kYesNoCancel;
    QMessageBox box(QMessageBox::Warning, title, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        yesNoCancel ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNoCancel) {
        const int which = code & kDefaultMask;
        box.setDefaultButton(which == kDefaultSecond ? QMessageBox::No
                : which == kDefaultThird             ? QMessageBox::Cancel
                                                     : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    if (code & kSystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    switch (box.exec()) {
    case QMessageBox::Yes:
        return mb::IdYes;
    case QMessageBox::No:
        return mb::IdNo;
    case QMessageBox::Cancel:
        return mb::IdCancel;
    default:
        // Reached for the OK button and for any other result; a Yes/No/Cancel box then counts as
        // cancelled.
        return yesNoCancel ? mb::IdCancel : mb::IdOk;
    }
}

} // namespace tabulo
