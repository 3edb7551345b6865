/*
 * Declares the by-line panel; its accessors hand out the fields and labels, and refresh() reloads
 * them from the document's record.
 */
#pragma once

// The by-line: who made the table and when, as the viewer's properties window shows it.

#include "editor_document.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace tabulo::editor {

class ByLinePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ByLinePanel(EditorDocument& document, QWidget* parent = nullptr);

    QLineEdit* authorEdit() const { return author_; }
    QLineEdit* createdOnEdit() const { return createdOn_; }
    QSpinBox* extraNumberBox() const { return extraNumber_; }
    QLineEdit* extraTextEdit() const { return extraText_; }
    QLabel* preview() const { return preview_; }
    QLabel* messageLabel() const { return message_; }

    void refresh();

private:
    void edit(Field field, QWidget* editor, const std::function<void(FileInfoRecord&)>& change);

    // A reference: the document must outlive the panel.
    EditorDocument& document_;
    QLineEdit* author_;
    QLineEdit* createdOn_;
    QSpinBox* extraNumber_;
    QLineEdit* extraText_;
    QLabel* preview_;
    QLabel* message_;
    // Raised by refresh() while it writes the fields, so the spin box's change signal is not taken
    // as an edit.
    bool updating_ = false;
};

} // namespace tabulo::editor
