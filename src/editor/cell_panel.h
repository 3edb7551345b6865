#pragma once

// The cell panel: edits every field of the selected cells. With several cells selected a field shows
// their common value or is marked as mixed, and a change applies to all of them as one step. Under
// the text field being edited, a line says how many characters the cell has left. An edit that the
// viewer would refuse, or that would not fit, is not taken whole (a typed key beeps) and the panel
// says why under that field, until the message no longer applies. Screen readers find the room left
// in each text field's description and the contrast in each colour button's; the room bar is for
// the eye alone.

#include "editor_document.h"

#include <QToolButton>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tabulo::editor {

class EditorDialogs;
class EditorGrid;

// A colour button: a click opens the colour dialog, its menu (the arrow, or Down on the keyboard)
// offers the system colours.
class ColorButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CellPanel : public QWidget {
    Q_OBJECT
public:
    CellPanel(EditorDocument& document, EditorGrid& grid, EditorDialogs& dialogs, QWidget* parent = nullptr);

    QLineEdit* captionEdit() const { return caption_; }
    QComboBox* kindBox() const { return kind_; }
    QCheckBox* hiddenBox() const { return hidden_; }
    ColorButton* foreColorButton() const { return fore_; }
    ColorButton* backColorButton() const { return back_; }
    QLabel* contrastLabel() const { return contrast_; }
    QLineEdit* quickInfoEdit() const { return quickInfo_; }
    QComboBox* propertiesBox() const { return properties_; }
    QWidget* dataEdit(int row) const { return data_.at(static_cast<std::size_t>(row - 1)); }
    QProgressBar* meter() const { return meter_; }
    // "34 characters left in this cell", under the text field being edited.
    QLabel* roomLabel() const { return room_; }
    // Why an edit was not taken, under the field it concerns; empty and hidden when nothing is said.
    QLabel* messageLabel() const { return message_; }
    // The field the room and the message stand under; nothing while neither shows.
    QWidget* noteField() const { return noteField_; }
    // Under a text refused for a character a table file cannot hold: "Use "~"" puts the nearest ones
    // in and tries again. Hidden when there is nothing to offer.
    QPushButton* standInButton() const { return standIn_; }

    // Shows the selection's values; a field holding a refused text keeps it while it has the focus.
    void refresh();
    // Sets a colour of the selected cells, as the colour button and its menu do.
    void setColor(Field field, Int32 stored);

signals:
    // Why an edit was not taken, in the words the panel shows: for a screen reader to say once.
    void refused(const QString& why);

private:
    void captionEdited(const QString& text);
    void kindChosen(int index);
    void hiddenClicked();
    void propertiesChosen(int index);
    void textEdited(Field field, QWidget* editor, const QString& text);
    void chooseColor(Field field);
    // Not taken: the field goes back to what it held and the panel says why.
    void refuse(QWidget* field, const QString& why);
    // Says why under the field; a message said again stands out again.
    void showMessage(QWidget* field, const QString& text);
    void paintMessage(bool inverted);
    void clearMessage();
    // Moves the room and the message under the field (nothing: hides them).
    void placeNote(QWidget* field);
    bool isTextField(QWidget* w) const;
    void focusChanged(QWidget* now);
    // After a refused text: offers it with the characters a file cannot hold replaced.
    void offerStandIns(QWidget* field, const QString& refused);
    void takeStandIns();
    void updateColorButton(ColorButton* button, Field field);
    void updateContrast();
    void updateMeter();
    void updateRoom();
    // The room left and the refusal, in each one-line text field's description.
    void updateNotes();
    QString roomText(QWidget* field) const; // empty where no room counts
    QList<QWidget*> textFields() const;

    EditorDocument& document_;
    EditorGrid& grid_;
    EditorDialogs& dialogs_;
    QLineEdit* caption_;
    QComboBox* kind_;
    QCheckBox* hidden_;
    ColorButton* fore_;
    ColorButton* back_;
    QLabel* contrast_;
    QLineEdit* quickInfo_;
    QComboBox* properties_;
    std::array<QWidget*, kPropertyRows> data_ {};
    QProgressBar* meter_;
    QWidget* note_; // the room and the message, as one row of the form
    QLabel* room_;
    QLabel* message_;
    QPushButton* standIn_;
    QString offered_; // the refused text with the stand-ins
    QWidget* noteField_ = nullptr;
    QWidget* messageField_ = nullptr;
    QTimer* flash_;
    QWidget* pending_ = nullptr; // a field showing a text that was not taken
    bool updating_ = false;
};

} // namespace tabulo::editor
