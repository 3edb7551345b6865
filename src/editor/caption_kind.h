#pragma once

// The kinds a caption may have, as the cell panel offers them, and reading a caption typed as one.

#include "tagged_value.h"

#include <QList>
#include <QString>
#include <variant>

namespace tabulo::editor {

struct CaptionKind {
    VarType type;
    QString name; // in English; the Kind list shows kindName()
};

// Text first, then the numbers, the date, Yes/No, Empty and Null.
const QList<CaptionKind>& captionKinds();
// The kind as the Kind list shows it, in the user's language.
QString kindName(VarType type);

// The value `text` stands for as a caption of kind `type`, read as the cell shows captions (the
// locale's decimal point; dates as YYYY-MM-DD, a time after them; True or False), or why it cannot
// be one. A caption the viewer could not show (a null value, a date outside the years 100 to 9999)
// is refused too.
std::variant<TaggedValue, QString> parseCaption(VarType type, const QString& text);

} // namespace tabulo::editor
