/*
 * Lists a menu item's keys: the named key first, then the standard key's platform bindings,
 * without repeats.
 */
#include "menu_keys.h"

namespace tabulo {

QList<QKeySequence> menuKeys(const QKeySequence& named, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys { named };
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

} // namespace tabulo
