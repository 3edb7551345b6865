#pragma once

// The nearest text a table file can hold for a character it cannot: "~" for "≈", "-" for "−", "2" for
// a subscript two, so that an author offered it loses as little as can be.

#include <QString>
#include <optional>

namespace tabulo::authoring {

// `character`: one character (a surrogate pair whole). Nothing when it has no near form, such as a
// Greek letter; the text of a character the file holds already is itself.
std::optional<QString> storableStandIn(const QString& character);
// The text with each character a table file cannot hold replaced by its stand-in; nothing when one
// of them has none.
std::optional<QString> withStandIns(const QString& text);

} // namespace tabulo::authoring
