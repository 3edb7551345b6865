#include "labelled_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace tabulo::editor {

namespace {

    class LabelledComboAccessible : public QAccessibleWidget {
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

void installLabelledComboAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tabulo::editor
