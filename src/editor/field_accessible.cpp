#include "field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace tabulo::editor {

namespace {
    const char* const kNote = "tabulo_field_note";

    class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
    public:
        explicit FieldAccessible(QLineEdit* field)
            : QAccessibleWidget(field, QAccessible::EditableText)
        {
        }

        QString text(QAccessible::Text t) const override
        {
            switch (t) {
            case QAccessible::Value:
                return field()->text();
            case QAccessible::Description: {
                QStringList parts;
                for (const QString& part : { field()->accessibleDescription(), fieldNote(field()) })
                    if (!part.isEmpty())
                        parts << part;
                return parts.join(QStringLiteral(". "));
            }
            default:
                return QAccessibleWidget::text(t);
            }
        }

        QAccessible::State state() const override
        {
            QAccessible::State s = QAccessibleWidget::state();
            s.editable = !field()->isReadOnly();
            s.selectableText = true;
            return s;
        }

        void* interface_cast(QAccessible::InterfaceType t) override
        {
            if (t == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(t);
        }

        // The selection as the field holds it, both ends: a reader that reads the selected text on
        // entry hears all of it.
        void selection(int index, int* start, int* end) const override
        {
            *start = *end = 0;
            if (index != 0 || !field()->hasSelectedText())
                return;
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
        int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
        void addSelection(int start, int end) override { setSelection(0, start, end); }
        void removeSelection(int index) override
        {
            if (index == 0)
                field()->deselect();
        }
        void setSelection(int index, int start, int end) override
        {
            if (index == 0)
                field()->setSelection(start, end - start);
        }
        int cursorPosition() const override { return field()->cursorPosition(); }
        void setCursorPosition(int position) override { field()->setCursorPosition(position); }
        QString text(int start, int end) const override
        {
            if (start > end)
                return {};
            return shown().mid(start, end - start);
        }
        int characterCount() const override { return static_cast<int>(shown().size()); }
        // One line: a line, a paragraph or the whole is all of the text, from wherever it is asked;
        // an empty field answers an empty text at 0, where the toolkit would answer no place at all.
        QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
        {
            const QString t = shown();
            if (t.isEmpty() || type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
                || type == QAccessible::NoBoundary) {
                *start = 0;
                *end = static_cast<int>(t.size());
                return t;
            }
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        }
        QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
        {
            if (shown().isEmpty() || type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
                || type == QAccessible::NoBoundary) {
                *start = *end = 0;
                return {};
            }
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        }
        QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
        {
            const int count = characterCount();
            if (count == 0 || type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
                || type == QAccessible::NoBoundary) {
                *start = *end = count;
                return {};
            }
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        }
        QRect characterRect(int offset) const override
        {
            // Measured from the text's start, inside the frame; a field scrolled along its text is
            // off by the scroll, which a reader only uses to show where it reads.
            QLineEdit* f = field();
            const QString t = shown();
            const QFontMetrics metrics = f->fontMetrics();
            const QRect inside = f->contentsRect().marginsRemoved(f->textMargins());
            const int x = inside.x() + 2 + metrics.horizontalAdvance(t.left(offset));
            const QRect local(x, inside.y(), metrics.horizontalAdvance(t.mid(offset, 1)), inside.height());
            return QRect(f->mapToGlobal(local.topLeft()), local.size());
        }
        int offsetAtPoint(const QPoint& point) const override
        {
            return field()->cursorPositionAt(field()->mapFromGlobal(point));
        }
        void scrollToSubstring(int start, int end) override
        {
            field()->setCursorPosition(end);
            field()->setCursorPosition(start);
        }
        QString attributes(int, int* start, int* end) const override
        {
            *start = 0;
            *end = characterCount();
            return {};
        }

    private:
        QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
        // What the field shows: nothing of a password.
        QString shown() const { return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString(); }
    };

    // An empty field entered by Tab or its label's key: the toolkit "selects all" of nothing, and the
    // caret event that comes of it reaches a screen reader before the focus does, which then finds
    // the reader already there and says nothing of the field. Entered as by any other way, it selects
    // nothing and moves no caret; a field with a text still has it all selected.
    class EmptyEntry : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::FocusIn || resending_)
                return false;
            auto* field = qobject_cast<QLineEdit*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!field || !field->text().isEmpty()
                || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
                    && reason != Qt::ShortcutFocusReason))
                return false;
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            resending_ = true;
            QCoreApplication::sendEvent(field, &plain);
            resending_ = false;
            return true;
        }

    private:
        bool resending_ = false;
    };

    QAccessibleInterface* factory(const QString& className, QObject* object)
    {
        auto* field = qobject_cast<QLineEdit*>(object);
        // At the field's own class, before the toolkit's interface is asked for.
        if (!field || className != QLatin1String(object->metaObject()->className())
            || !field->property(kNote).isValid())
            return nullptr;
        return new FieldAccessible(field);
    }
} // namespace

void setFieldNote(QLineEdit* field, const QString& note)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    const bool first = !field->property(kNote).isValid();
    field->setProperty(kNote, note);
    if (first) {
        static EmptyEntry* const entry = new EmptyEntry; // for the program's whole run
        field->installEventFilter(entry);
        // An interface made before the field was marked is the toolkit's: the next query builds ours.
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            iface && !dynamic_cast<FieldAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void presentField(QLineEdit* field)
{
    if (!field->property(kNote).isValid())
        setFieldNote(field, QString());
}

QString fieldNote(const QLineEdit* field) { return field->property(kNote).toString(); }

} // namespace tabulo::editor
