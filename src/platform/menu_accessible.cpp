/*
 * Gives the accessibility tree one item per menu action and hangs each menu that opens from the
 * menu bar under its bar item, through a factory that QAccessible consults when it builds an
 * interface. installMenuAccessibility registers that factory. presentBarMenus runs once the bar's
 * menus exist: it titles the submenus and drops any interface already built for a bar menu that is
 * not this file's own, so that the next query builds a BarMenuAccessible. Every geometry, state
 * and text is read from the live QAction and its holder at each call, so nothing has to be kept in
 * step.
 */
#include "menu_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace tabulo {

namespace {

    // The menu or menu bar that shows the action.
    QWidget* holder(const QAction* action)
    {
        // Returns the first associated QMenu or QMenuBar. An action that sits only on other
        // widgets gets null, and then the item is invalid and the factory declines it.
        for (QObject* o : action->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
                return static_cast<QWidget*>(o);
        return nullptr;
    }

    // The geometry is in the holder's own coordinates; rect() maps it to the screen.
    QRect actionGeometry(QWidget* w, QAction* action)
    {
        if (auto* menu = qobject_cast<QMenu*>(w))
            return menu->actionGeometry(action);
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            return bar->actionGeometry(action);
        return {};
    }

    QAction* activeAction(QWidget* w)
    {
        if (auto* menu = qobject_cast<QMenu*>(w))
            return menu->activeAction();
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            return bar->activeAction();
        return nullptr;
    }

    // An item's text as read: without its mnemonic marks, "&&" as "&".
    QString plainText(QString text)
    {
        // Removes each "&" that is not followed by another "&". For example, "Save && E&xit" keeps
        // the first "&" of the pair and loses the second and the one before "x", which gives "Save
        // & Exit"; "&File" gives "File".
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    }

    // One object serves as both the item and its action interface; interface_cast hands out the
    // second.
    class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        explicit MenuItemAccessible(QAction* action)
            : action_(action)
        {
        }

        // action_ is a QPointer, so the item turns invalid once the action is deleted or leaves
        // every menu and menu bar.
        bool isValid() const override { return action_ && holder(action_); }
        QObject* object() const override { return action_; }
        QWindow* window() const override
        {
            QWidget* w = holder(action_);
            return w ? w->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* parent() const override
        {
            QWidget* w = holder(action_);
            return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        }
        // An item that opens a submenu has that submenu as its single child, at index 0.
        int childCount() const override { return action_->menu() ? 1 : 0; }
        QAccessibleInterface* child(int index) const override
        {
            return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
        }
        // Only the submenu can be hit, and only inside its own rectangle.
        QAccessibleInterface* childAt(int x, int y) const override
        {
            QAccessibleInterface* sub = child(0);
            return sub && sub->rect().contains(x, y) ? sub : nullptr;
        }

        QString text(QAccessible::Text t) const override
        {
            switch (t) {
            case QAccessible::Name:
                return plainText(action_->text());
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description:
                return action_->statusTip();
            case QAccessible::Help:
                return action_->whatsThis();
            default:
                return {};
            }
        }
        // The texts come from the action and cannot be written through the reader.
        void setText(QAccessible::Text, const QString&) override { }

        QRect rect() const override
        {
            QWidget* w = holder(action_);
            if (!w)
                return {};
            const QRect local = actionGeometry(w, action_);
            return QRect(w->mapToGlobal(local.topLeft()), local.size());
        }

        QAccessible::Role role() const override
        {
            return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
        }

        // As the toolkit's own item: hidden with its menu, focused while its menu's current item.
        QAccessible::State state() const override
        {
            QAccessible::State s;
            QWidget* w = holder(action_);
            // The item is hidden whenever its holder is gone or not visible, or the action itself
            // is hidden.
            s.invisible = !w || !w->isVisible() || !action_->isVisible();
            s.focusable = !action_->isSeparator();
            s.focused = w && activeAction(w) == action_;
            // Separators always read as disabled and unfocusable.
            s.disabled = action_->isSeparator() || !action_->isEnabled();
            s.checkable = action_->isCheckable();
            s.checked = action_->isChecked();
            s.hasPopup = action_->menu() != nullptr;
            return s;
        }

        void* interface_cast(QAccessible::InterfaceType t) override
        {
            return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        }

        QStringList actionNames() const override
        {
            if (action_->isSeparator())
                return {};
            // Each item offers one action name: a separator offers none, a submenu item offers
            // show-menu, and any other item offers press.
            return { action_->menu() ? showMenuAction() : pressAction() };
        }
        void doAction(const QString& name) override
        {
            // A disabled item neither triggers nor opens.
            if (!action_->isEnabled())
                return;
            if (name == pressAction())
                action_->trigger();
            else if (name == showMenuAction()) {
                // The submenu is opened by making its action the holder's active action, as a
                // keyboard user would.
                if (auto* bar = qobject_cast<QMenuBar*>(holder(action_)))
                    bar->setActiveAction(action_);
                else if (auto* menu = qobject_cast<QMenu*>(holder(action_)))
                    menu->setActiveAction(action_);
            }
        }
        // A reader reads "mnemonic;path;accelerator": the shortcut is the accelerator.
        QStringList keyBindingsForAction(const QString&) const override
        {
            // The shortcut goes in the third slot; the mnemonic and path slots stay empty.
            const QString key = action_->shortcut().toString(QKeySequence::NativeText);
            if (key.isEmpty())
                return {};
            return { QString(), QString(), key };
        }

    private:
        QPointer<QAction> action_;
    };

    // A menu that opens from the menu bar, hung under its menu-bar item as in other toolkits' trees and
    // named as a reader names such a menu ("File menu"). A reader speaks the menu as it enters it only
    // for an ancestor of a role that says its name; the toolkit's bridge has no "menu" role and a
    // reader says nothing of a popup menu, so the menu is a layered pane, which is read by its name.
    class BarMenuAccessible : public QAccessibleWidget {
    public:
        explicit BarMenuAccessible(QMenu* menu)
            : QAccessibleWidget(menu, QAccessible::LayeredPane)
        {
        }

        QMenu* menu() const { return static_cast<QMenu*>(widget()); }

        QAccessibleInterface* parent() const override
        {
            // The parent is the interface of the menu's own action in the bar, which builds the
            // tree bar, then bar item, then menu, then items.
            return QAccessible::queryAccessibleInterface(menu()->menuAction());
        }
        // Every action counts as a child, separators included, so a child index is the same as its
        // index in actions().
        int childCount() const override { return int(menu()->actions().size()); }
        QAccessibleInterface* child(int index) const override
        {
            const QList<QAction*> actions = menu()->actions();
            return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index))
                                                        : nullptr;
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
            return action ? int(menu()->actions().indexOf(action)) : -1;
        }
        QAccessibleInterface* childAt(int x, int y) const override
        {
            // The reader gives screen coordinates, and actionAt expects them in the menu's
            // coordinates.
            QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
            return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
        }
        QString text(QAccessible::Text t) const override
        {
            if (t != QAccessible::Name)
                return QAccessibleWidget::text(t);
            // For example, a menu titled "&File" is named "File menu".
            return QCoreApplication::translate("MenuAccessible", "%1 menu").arg(plainText(menu()->title()));
        }
    };

    QAccessibleInterface* factory(const QString& className, QObject* object)
    {
        // A menu gets this file's interface only when queried under the exact class name QMenu and
        // when its action sits in a menu bar; any other menu falls back to the toolkit's
        // interface.
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            if (className == QLatin1String("QMenu") && qobject_cast<QMenuBar*>(holder(menu->menuAction())))
                return new BarMenuAccessible(menu);
            return nullptr;
        }
        auto* action = qobject_cast<QAction*>(object);
        // An action is answered only under its own most-derived class name, and only while a menu
        // or menu bar shows it.
        if (!action || className != QLatin1String(object->metaObject()->className()) || !holder(action))
            return nullptr;
        return new MenuItemAccessible(action);
    }

} // namespace

void installMenuAccessibility()
{
    // The static is initialised once, so repeated calls register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void presentBarMenus(QMenuBar* bar)
{
    // A submenu (Open Recent) is read by its window title.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setWindowTitle(plainText(menu->title()));
    // Only the bar's top-level menus are checked; submenus keep their toolkit interfaces.
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        // An interface built before the factory could answer it is deleted, so that the next query
        // goes through the factory.
        if (iface && !dynamic_cast<BarMenuAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

} // namespace tabulo
