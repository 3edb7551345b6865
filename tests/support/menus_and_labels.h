#pragma once

// What a window offers the keyboard: the keys its menus show, and labels whose access key leads nowhere.

#include "access_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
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

} // namespace tabulo::test
