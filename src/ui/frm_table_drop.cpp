// Files dropped on the table window: one local file loads, whatever the encoding of its name; several
// files or a web address are refused.

#include "frm_table.h"

#include "file_name.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tabulo {

QString FrmTable::droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return localFileName(urls.front());
}

bool FrmTable::dropEvent(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const QString name = droppedFile(drop->mimeData());
    if (name.isEmpty()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop && dropHandler_) {
        // After the drop has ended: the load may show a message box, which must not hold up the
        // application that the file came from.
        QMetaObject::invokeMethod(
            this, [this, name] { dropHandler_(name); }, Qt::QueuedConnection);
    }
    return true;
}

} // namespace tabulo
