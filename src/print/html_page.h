#pragma once

// The table as one web page that works like the viewer in any browser: the grid at the viewer's layout,
// the quick-info line that follows the pointer, the properties panel with the eight topics and the
// by-line, the viewer's keys and what screen readers hear. One file: its style and script are inline, it
// loads nothing, and a Content-Security-Policy allows nothing else. Every text from the table reaches the
// page as text, never as markup.

#include <QByteArray>

class QJsonDocument;

namespace tabulo::print {

class TableWindow;

struct HtmlOptions {
    bool whiteBackground = false; // the table window's client area white instead of grey
};

// The page, in UTF-8, for the table loaded into `window`, with the page's own texts (the title, the
// topics, the by-line) in the user's language.
QByteArray htmlPage(TableWindow& window, const HtmlOptions& options = {});

// JSON that may stand inside a script element: no "<" to end it or open a comment, no "&", and no line
// or paragraph separator, which older script engines took for line ends.
QByteArray scriptSafeJson(const QJsonDocument& document);

} // namespace tabulo::print
