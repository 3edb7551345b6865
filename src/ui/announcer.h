#pragma once

#include <QString>
#include <QWidget>

namespace tabulo {

// A notification for screen readers, which paints nothing: each announce() shows it anew with its
// text, and a screen reader speaks a notification as it shows. It stays up, silent, until the next.
class Announcer : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
};

} // namespace tabulo
