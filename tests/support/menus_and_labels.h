#pragma once

// What a window offers the keyboard: the keys its menus show, and labels whose access key leads nowhere.

#include "access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace tabulo::test {

// Every item of the menu bar and of its menus, in order, as "Menu > Item = keys" with the key the menu
// shows (its first shortcut), e.g. "File > Save As... = Ctrl+Shift+S"; "Help > About Qt =" without one.
inline QStringList shownKeys(const QMenuBar& bar)
{
    QStringList items;
    const auto shown = [](const QAction* action) { return QString(action->text()).remove(u'&'); };
    const auto entry = [&](const QString& path, const QAction* action) {
        items << QStringLiteral("%1 = %2").arg(path, action->shortcut().toString(QKeySequence::PortableText)).trimmed();
    };
    for (const QAction* top : bar.actions()) {
        if (!top->menu()) {
            entry(shown(top), top);
            continue;
        }
        for (const QAction* action : top->menu()->actions())
            if (!action->isSeparator())
                entry(shown(top) + QStringLiteral(" > ") + shown(action), action);
    }
    return items;
}

// The labels under `window` that show an access key ("F&ile:") but have no buddy to take it there:
// without one, a label shows the ampersand itself.
inline QStringList labelsWithoutBuddy(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!accessKey(label->text()).isNull() && !label->buddy())
            faults << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
    return faults;
}

// The captions under `window` that may take an access key, as it shows them now: its buttons (push,
// check, radio and tool buttons), the labels that lead to a field, the titles of its group boxes and the
// tabs of its tab bars. What is hidden (another tab's page) takes no key, and is left out.
inline QStringList shownCaptions(const QWidget& window)
{
    QStringList captions;
    const auto shown = [&window](const QWidget* w) { return w == &window || w->isVisibleTo(&window); };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!shown(w))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            captions << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            captions << label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            captions << group->title();
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
    }
    return captions;
}

// The access keys that two controls `window` shows share ("&Browse..." and "&Blank captions").
inline QStringList sharedAccessKeys(const QWidget& window) { return accessKeyFaults(shownCaptions(window), false); }

} // namespace tabulo::test
