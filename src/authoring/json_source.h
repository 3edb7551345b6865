#pragma once

// The JSON source of a table: what `tbftool dump --json` prints and `tbftool build` reads.

#include "table_source.h"

#include <QByteArray>

namespace tabulo::authoring {

// One object per line for each cell, so that a change to an element is a one-line diff.
QByteArray toJson(const TableSource& table);
// Throws SourceFailure naming the place and the problem.
TableSource fromJson(const QByteArray& json);

} // namespace tabulo::authoring
