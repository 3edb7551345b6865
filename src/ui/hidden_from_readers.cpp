#include "hidden_from_readers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace tabulo {

namespace {
    const char* const kHidden = "tabulo_hidden_from_readers";
    const char* const kHidesChildren = "tabulo_hides_children";

    bool hidden(const QObject* object) { return object->property(kHidden).toBool(); }

    // The hidden widget itself: an interface that is not valid, which the toolkit's bridge to the
    // screen readers drops, events and all.
    class HiddenAccessible : public QAccessibleWidget {
    public:
        using QAccessibleWidget::QAccessibleWidget;
        bool isValid() const override { return false; }
        QAccessibleInterface* parent() const override { return nullptr; }
    };

    // Its parent: the widget's own children, less the hidden ones.
    class FilteringAccessible : public QAccessibleWidget {
    public:
        FilteringAccessible(QWidget* widget, QAccessible::Role role)
            : QAccessibleWidget(widget, role)
        {
        }
        int childCount() const override { return static_cast<int>(shown().size()); }
        QAccessibleInterface* child(int index) const override
        {
            const QList<QAccessibleInterface*> children = shown();
            return index >= 0 && index < children.size() ? children.at(index) : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return static_cast<int>(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
        }

    private:
        QList<QAccessibleInterface*> shown() const
        {
            QList<QAccessibleInterface*> children;
            for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
                QAccessibleInterface* c = QAccessibleWidget::child(i);
                if (c && c->object() && !hidden(c->object()))
                    children << c;
            }
            return children;
        }
    };

    QAccessibleInterface* factory(const QString& className, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        // Only at the object's own class, so that the toolkit's interfaces are not asked for first.
        if (!widget || className != QLatin1String(object->metaObject()->className()))
            return nullptr;
        if (hidden(widget))
            return new HiddenAccessible(widget);
        if (widget->property(kHidesChildren).toBool()) {
            const QAccessible::Role role = !widget->isWindow() ? QAccessible::Client
                : qobject_cast<QDialog*>(widget)               ? QAccessible::Dialog
                                                               : QAccessible::Window;
            return new FilteringAccessible(widget, role);
        }
        return nullptr;
    }

    // Drops an interface made before the widget was marked, so that the next query builds ours.
    void forget(QWidget* widget)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface && !dynamic_cast<HiddenAccessible*>(iface) && !dynamic_cast<FilteringAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
} // namespace

void hideFromScreenReaders(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kHidden, true);
    forget(widget);
    if (QWidget* parent = widget->parentWidget()) {
        parent->setProperty(kHidesChildren, true);
        forget(parent);
    }
}

} // namespace tabulo
