#include "announcer.h"

namespace tabulo {

void Announcer::announce(const QString& text)
{
    hide();
    text_ = text;
    show();
}

} // namespace tabulo
