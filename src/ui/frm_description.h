#pragma once

#include "display.h"
#include "managed_window.h"
#include "properties_place.h"
#include "records.h"

#include <QFont>
#include <QRect>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace tabulo {

class FrmTable;
class ModElements;

// The properties window: eight labelled rows and a by-line. A pure display that never keeps the
// focus: activating it passes the activation on, and its text boxes pass the keyboard focus to
// txtNasty, a focus sink below the visible client area.
class FrmDescription : public ManagedWindow, public PropertiesTargets {
    Q_OBJECT
public:
    static inline const QString kCaption
        = QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "Tabulocraftor - Element Properties"));
    // Where the client area stands on the screen at actual size, below the table window, and its size.
    static constexpr QPoint kPlaceOnScreen { 285, 430 };
    static constexpr QSize kClientSize { 439, 275 };
    static const std::array<QString, kPropertyRows> kInitialTexts;
    static inline const QString kInitialByLine
        = QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "Made by <your name> on <date>"));

    explicit FrmDescription(WindowManager& manager, QObject* parent = nullptr);

    // `table` and `about` receive the activation; `about` may be null while there is no About window.
    // The window belongs to `table` and follows its zoom.
    void attach(ModElements& module, FrmTable& table, ManagedWindow* about);

    // In per cent of actual size, one of kZoomSteps. The window follows the table window's zoom: at
    // actual size it stands at its own place; zoomed, placeProperties chooses its place and zoom, so
    // that it keeps the table readable. A window the user has moved keeps the user's place and takes
    // the table's zoom, until Ctrl+0 puts it back at its own place.
    int zoom() const { return zoom_; }
    // This zoom, from the window's present top-left corner (moved in as far as the screen needs).
    void setZoom(int percent);
    // The place and zoom that placeProperties gives for the table window as it stands now.
    PropertiesPlace bestPlace() const;

    // Controls; each touch loads the window.
    QLabel* lblDataTopic(int row);
    QWidget* txtElementEntry(int row); // QLineEdit for rows 1..7, QPlainTextEdit for row 8
    QString txtElementEntryText(int row);
    QLabel* lblByLine();
    QTextEdit* txtNasty();

    // PropertiesTargets
    void setDataTopicCaption(int row, const QString& caption) override;
    QString elementEntryTag(int row) override;
    void setElementEntryText(int row, const QString& text) override;
    void setByLine(const QString& caption) override;
    void showWindow() override;
    void hideWindow() override { hide(); }

    // One handler for the eight boxes; the index is received and not needed.
    void txtElementEntry_GotFocus(int row);

protected:
    QWidget* createWidget() override;
    void forgetControls() override;
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void writeEntry(QWidget* entry, const QString& text);
    void followTable();
    void moveToBestPlace();
    void restorePlace();
    // A key made a cell current: a window that covers it moves off it, unless the user put it there.
    void keepClearOf(int index);
    // Places and sizes every control and the font for the current zoom.
    void layOut(QWidget* window);

    ModElements* module_ = nullptr;
    FrmTable* table_ = nullptr;
    ManagedWindow* about_ = nullptr;
    std::array<QLabel*, kPropertyRows + 1> topics_ {}; // [0] unused
    std::array<QWidget*, kPropertyRows + 1> entries_ {};
    QLabel* byLine_ = nullptr;
    QTextEdit* nasty_ = nullptr;
    QFont font_; // the window's font at actual size
    int zoom_ = 100;
};

} // namespace tabulo
