#pragma once

#include <QString>
#include <QWidget>

namespace tabulo {

// A notification for screen readers, which paints nothing: each announce() shows it anew with its
// text, and a screen reader speaks a notification as it shows. It stays up, silent, until the next.
// Its role for screen readers (AT-SPI's notification) is its own, announcer.cpp.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);
    QString text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
};

} // namespace tabulo
