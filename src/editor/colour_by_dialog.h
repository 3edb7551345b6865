#pragma once

// Table > Colour by Property: the property, its classes or a smooth scale, the colour scale, the
// temperature and the states' colours, and the value in the quick info. Every change colours the
// table afresh, for the window to preview in its grid; OK is refused, in characters, while the
// colouring does not fit the table.

#include "colour_by.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tabulo::editor {

class EditorDialogs;

class ColourByDialog : public QDialog {
    Q_OBJECT
public:
    // Colours `table`, which stays as it is: the window applies result() when the dialog is accepted.
    ColourByDialog(EditorDialogs& dialogs, const authoring::TableSource& table, QWidget* parent = nullptr);

    authoring::ColourOptions options() const;
    void setOptions(const authoring::ColourOptions& options);
    // The table coloured as the dialog now says, with what does not fit.
    const authoring::ColourResult& result() const { return result_; }
    // What the dialog says under the choices: the key's cells, or why OK cannot colour the table.
    QString summary() const;

    void accept() override;

signals:
    void resultChanged();

private:
    void update();
    QPushButton* colourButton(const QString& text, const QString& name, const char* objectName);
    void chooseColour(QPushButton* button, Rgb& colour, const QString& title);
    void showColour(QPushButton* button, Rgb colour);

    EditorDialogs& dialogs_;
    authoring::TableSource table_;
    authoring::ColourResult result_;
    bool updating_ = false;

    QComboBox* property_ = nullptr;
    QComboBox* classing_ = nullptr;
    QSpinBox* classes_ = nullptr;
    QComboBox* scale_ = nullptr;
    QPushButton* scaleFrom_ = nullptr;
    QPushButton* scaleTo_ = nullptr;
    QDoubleSpinBox* temperature_ = nullptr;
    QComboBox* unit_ = nullptr;
    QPushButton* solid_ = nullptr;
    QPushButton* liquid_ = nullptr;
    QPushButton* gas_ = nullptr;
    QPushButton* unknown_ = nullptr;
    QCheckBox* valueInQuickInfo_ = nullptr;
    QLabel* summary_ = nullptr;

    Rgb from_ { 0xFF, 0xFF, 0xCC };
    Rgb to_ { 0x80, 0x00, 0x26 };
    authoring::StateColours states_;
};

} // namespace tabulo::editor
