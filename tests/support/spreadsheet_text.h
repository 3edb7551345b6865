#pragma once

#include <QString>

namespace tabulo::test {

// Rows of CSV (commas, CR LF) as a spreadsheet puts the same cells on the clipboard: tabs between the
// fields, line feeds between the rows, a field quoted only when it holds a tab, a line break or a quote.
QString spreadsheetText(const QString& csv);

} // namespace tabulo::test
