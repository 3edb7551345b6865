/*
 * Converts CSV text to clipboard text one character at a time. A doubled quote inside quotes adds
 * one quote, a lone quote toggles quoting, and an unquoted comma or CR LF ends the field with a
 * tab or line feed. Each field is re-quoted only by the clipboard rule, so `"a""b",c` followed by
 * CR LF becomes `"a""b"`, a tab, `c` and a line feed.
 */
#include "spreadsheet_text.h"

namespace tabulo::test {

QString spreadsheetText(const QString& csv)
{
    QString out;
    QString field;
    bool quoted = false;
    const auto endField = [&](QChar after) {
        if (field.contains(u'\t') || field.contains(u'\n') || field.contains(u'"'))
            field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        out += field + after;
        field.clear();
    };
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        const QChar next = i + 1 < csv.size() ? csv.at(i + 1) : QChar();
        if (quoted && c == u'"' && next == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            endField(u'\t');
        } else if (!quoted && c == u'\r' && next == u'\n') {
            endField(u'\n');
            ++i;
        } else {
            field += c;
        }
    }
    return out;
}

} // namespace tabulo::test
