/*
 * Builds the icon once, on first call, from two embedded sizes; later calls return it.
 */
#include "program_icon.h"

namespace tabulo {

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/icon-16.png"), QSize(16, 16));
        i.addFile(QStringLiteral(":/icon-32.png"), QSize(32, 32));
        return i;
    }();
    return icon;
}

} // namespace tabulo
