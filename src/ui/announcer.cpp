#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabulo {

namespace {

    // A notification, which a screen reader speaks as it shows: its name is the text announced.
    class AnnouncerAccessible : public QAccessibleWidget {
    public:
        explicit AnnouncerAccessible(Announcer* announcer)
            : QAccessibleWidget(announcer, QAccessible::Notification)
        {
        }
        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? static_cast<Announcer*>(widget())->text() : QString();
        }
    };

    QAccessibleInterface* announcerFactory(const QString&, QObject* object)
    {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new AnnouncerAccessible(announcer);
        return nullptr;
    }

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // Before a screen reader can ask for this one's role.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void Announcer::announce(const QString& text)
{
    hide();
    text_ = text;
    show();
}

} // namespace tabulo
