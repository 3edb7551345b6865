#pragma once

#include "managed_window.h"

#include <QRect>
#include <array>

class QLabel;
class QPushButton;

namespace tabulo {

class ModElements;

// The About window. While it is up (AboutShown -1) the program keeps it in front, but not by any
// handler of its own: the other two windows hand the activation back to it (the table window's
// got-focus handler, installed in Application, and FrmDescription::onActivate), and the table's
// hover rule ignores the mouse. Its handlers that run only keep AboutShown (onLostFocus would call
// setFocus, but is never raised: see below).
class FrmAbout : public ManagedWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmAbout", "Tabuloscope - About"));
    // Where the client area stands on the screen, over the table window, and its size.
    static constexpr QPoint kPlaceOnScreen { 335, 117 };
    static constexpr QSize kClientSize { 326, 179 };
    static constexpr int kDescriptions = 4;
    static const std::array<QString, kDescriptions> kDescriptionTexts; // in English
    // lblDescription(index)'s text in the user's language.
    static QString descriptionText(int index);

    explicit FrmAbout(WindowManager& manager, QObject* parent = nullptr);
    // The window belongs to `table`.
    void attach(ModElements& module, ManagedWindow& table)
    {
        module_ = &module;
        setOwner(table);
    }

    // Controls; each touch loads the window.
    QLabel* pctSnowFlake();
    QLabel* lblTabulocraftor();
    QLabel* lblDescription(int index);
    QPushButton* cmdOkay();

    void cmdOkay_Click();

protected:
    QWidget* createWidget() override;
    void forgetControls() override;
    void onInitialize() override;
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    // Never raised for this window: the window layer raises its own focus events only for a window
    // without a control that takes the focus, and pctSnowFlake and cmdOkay always do. Kept so that the
    // window has all of its handlers; nothing relies on them.
    void onGotFocus() override;
    void onLostFocus() override;

private:
    ModElements* module_ = nullptr;
    QLabel* snowFlake_ = nullptr;
    QLabel* name_ = nullptr;
    std::array<QLabel*, kDescriptions> descriptions_ {};
    QPushButton* okay_ = nullptr;
};

} // namespace tabulo
