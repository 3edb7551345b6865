#include "labelled_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace tabulo::editor {

namespace {

    // The current text is also offered as the box's text: a screen reader that finds no selection
    // among the box's children (this toolkit offers none) reads the value from there.
    class LabelledComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
    public:
        explicit LabelledComboAccessible(LabelledComboBox* box)
            : QAccessibleWidget(box, QAccessible::ComboBox)
        {
        }

        QString text(QAccessible::Text t) const override
        {
            switch (t) {
            case QAccessible::Name:
                return box()->accessibleName();
            case QAccessible::Value:
                return box()->currentText();
            default:
                return QAccessibleWidget::text(t);
            }
        }

        void* interface_cast(QAccessible::InterfaceType t) override
        {
            if (t == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(t);
        }

        // Read only, with no selection and the caret at the start.
        void selection(int, int* start, int* end) const override { *start = *end = 0; }
        int selectionCount() const override { return 0; }
        void addSelection(int, int) override { }
        void removeSelection(int) override { }
        void setSelection(int, int, int) override { }
        int cursorPosition() const override { return 0; }
        void setCursorPosition(int) override { }
        QString text(int start, int end) const override
        {
            return start > end ? QString() : box()->currentText().mid(start, end - start);
        }
        int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
        QRect characterRect(int) const override { return {}; }
        int offsetAtPoint(const QPoint&) const override { return -1; }
        void scrollToSubstring(int, int) override { }
        QString attributes(int, int* start, int* end) const override
        {
            *start = 0;
            *end = characterCount();
            return {};
        }

        // The list it drops down, as Qt's own combo box offers it.
        int childCount() const override { return 1; }
        QAccessibleInterface* child(int index) const override
        {
            return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return child && child->object() == box()->view() ? 0 : -1;
        }

        QStringList actionNames() const override
        {
            return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
        }
        void doAction(const QString& action) override
        {
            if (action == showMenuAction())
                box()->showPopup();
            else
                QAccessibleWidget::doAction(action);
        }

    private:
        LabelledComboBox* box() const { return static_cast<LabelledComboBox*>(widget()); }
    };

    QAccessibleInterface* factory(const QString&, QObject* object)
    {
        if (auto* box = qobject_cast<LabelledComboBox*>(object))
            return new LabelledComboAccessible(box);
        return nullptr;
    }

} // namespace

void LabelledComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list's own focus event comes after its current row's: told again of the row once the list
    // has the focus, a screen reader reads the current item, not only "list".
    QMetaObject::invokeMethod(
        this,
        [this] {
            QAbstractItemView* list = view();
            if (!list->hasFocus() || !list->currentIndex().isValid() || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(list, QAccessible::Focus);
            focus.setChild(list->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void installLabelledComboAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tabulo::editor
