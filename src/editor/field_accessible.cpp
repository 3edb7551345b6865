#include "field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
        // An interface made before the field was marked is the toolkit's: the next query builds ours.
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
            iface && !dynamic_cast<FieldAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

QString fieldNote(const QLineEdit* field) { return field->property(kNote).toString(); }

} // namespace tabulo::editor
