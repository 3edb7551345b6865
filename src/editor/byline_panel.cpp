/*
 * Shows the table's by-line as four editable fields with a live preview, and sends each user edit
 * to the document as a change to its FileInfoRecord. edit() passes the change to
 * EditorDocument::editByLine; on a refusal it beeps, shows the reason in a red label and on the
 * field's accessible description, and calls refresh() to put the fields back to the record.
 * refresh() also runs on the document's by-line and table-replacement signals.
 */
#include "byline_panel.h"

#include "field_accessible.h"

#include "mod_elements.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUndoStack>
#include <limits>

namespace tabulo::editor {

ByLinePanel::ByLinePanel(EditorDocument& document, QWidget* parent)
    : QGroupBox(tr("By-line"), parent)
    , document_(document)
{
    setObjectName(QStringLiteral("byLinePanel"));
    auto* form = new QFormLayout(this);
    // Each field gets an object name, a label whose & marks its shortcut, and an accessible name
    // without that mark; the label's buddy makes the shortcut move focus to the field.
    const auto row = [this, form](const QString& label, QWidget* field, const QString& name) {
        field->setObjectName(name);
        QString shown = label;
        field->setAccessibleName(shown.remove(u'&'));
        auto* tag = new QLabel(label, this);
        tag->setBuddy(field);
        form->addRow(tag, field);
    };
    // Builds a line edit that writes its text into the record member named by a pointer to member;
    // textEdited fires only on the user's typing, so refresh() setting the text does not start an
    // edit.
    const auto line = [this](Field field, auto member) {
        auto* edit = new QLineEdit(this);
        connect(edit, &QLineEdit::textEdited, this, [this, field, edit, member](const QString& text) {
            this->edit(field, edit, [member, &text](FileInfoRecord& info) { info.*member = text; });
        });
        return edit;
    };
    author_ = line(Field::AuthorName, &FileInfoRecord::AuthorName);
    row(tr("&Author"), author_, QStringLiteral("author"));
    createdOn_ = line(Field::CreatedOn, &FileInfoRecord::CreatedOn);
    row(tr("Created &on"), createdOn_, QStringLiteral("createdOn"));
    extraNumber_ = new QSpinBox(this);
    // The full 16-bit range, the width the record stores the number in.
    extraNumber_->setRange(std::numeric_limits<Int16>::min(), std::numeric_limits<Int16>::max());
    row(tr("E&xtra number"), extraNumber_, QStringLiteral("extraNumber"));
    connect(extraNumber_, &QSpinBox::valueChanged, this, [this](int v) {
        // valueChanged fires on setValue() too, so refresh() raises updating_ to keep its own
        // write from becoming an edit.
        if (!updating_)
            edit(Field::ExtraNumber, extraNumber_,
                [v](FileInfoRecord& info) { info.ExtraNumber = static_cast<Int16>(v); });
    });
    extraText_ = line(Field::ExtraText, &FileInfoRecord::ExtraText);
    row(tr("Ext&ra text"), extraText_, QStringLiteral("extraText"));

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("byLinePreview"));
    preview_->setTextFormat(Qt::PlainText);
    preview_->setAccessibleName(tr("Preview"));
    form->addRow(tr("Preview"), preview_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("byLineMessage"));
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    QPalette warn = message_->palette();
    warn.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    message_->setPalette(warn);
    form->addRow(message_);

    connect(&document_, &EditorDocument::byLineChanged, this, &ByLinePanel::refresh);
    // After an undo or a redo, a refusal no longer applies.
    connect(document_.undoStack(), &QUndoStack::indexChanged, message_, &QLabel::clear);
    connect(&document_, &EditorDocument::tableReplaced, this, [this] {
        message_->clear();
        refresh();
    });
    for (QLineEdit* edit : { author_, createdOn_, extraText_ }) {
        connect(edit, &QLineEdit::editingFinished, &document_, &EditorDocument::endTyping);
        presentField(edit);
    }
    refresh();
}

void ByLinePanel::refresh()
{
    updating_ = true;
    const FileInfoRecord& info = document_.byLineInfo();
    const auto set = [](QLineEdit* edit, const QString& text) {
        // Only a changed text is written back, so a field being typed in keeps its cursor and
        // selection when refresh() runs.
        if (edit->text() != text) {
            edit->setText(text);
            if (!edit->hasFocus())
                edit->setCursorPosition(0); // a long text shows its start
        }
    };
    set(author_, info.AuthorName);
    set(createdOn_, info.CreatedOn);
    set(extraText_, info.ExtraText);
    extraNumber_->setValue(info.ExtraNumber);
    // The viewer shows an empty part as nothing at all ("Made by  on "): here it is named.
    FileInfoRecord shown = info;
    if (shown.AuthorName.trimmed().isEmpty())
        shown.AuthorName = tr("(no author)");
    if (shown.CreatedOn.trimmed().isEmpty())
        shown.CreatedOn = tr("(no date)");
    preview_->setText(byLine(shown));
    updating_ = false;
}

void ByLinePanel::edit(Field field, QWidget* editor, const std::function<void(FileInfoRecord&)>& change)
{
    const QString what = field == Field::AuthorName ? tr("Author")
        : field == Field::CreatedOn                 ? tr("Created on")
        : field == Field::ExtraNumber               ? tr("Extra number")
                                                    : tr("Extra text");
    // A returned text is the reason the document refused the change; none means it was taken.
    const auto why = document_.editByLine(field, what, change, true);
    if (why) {
        // Refused whole, with a beep; said again, it is spoken again.
        QApplication::beep();
        message_->setText(*why);
        // Cleared first so that setting the same message again is still a change.
        editor->setAccessibleDescription(QString());
        editor->setAccessibleDescription(message_->text());
        refresh(); // back to what the record holds
        return;
    }
    message_->clear();
    // A successful edit clears any earlier refusal from both the label and the field.
    editor->setAccessibleDescription(QString());
}

} // namespace tabulo::editor
