#pragma once

// The keys a menu item names, under every desktop. Qt's standard keys come from the platform theme,
// and a bare window manager's theme leaves some empty (Save As) or puts another first (Redo): the
// named key comes first, so that the menu shows it and it always works, then the platform's own.

#include <QKeySequence>
#include <QList>

namespace tabulo {

QList<QKeySequence> menuKeys(const QKeySequence& named, QKeySequence::StandardKey standard);

} // namespace tabulo
