#pragma once

// A table's bytes: the data file the viewer reads.

#include "table_source.h"

#include <QByteArray>

namespace tabulo::authoring {

// The complete 47,961-byte file, unread tails zero. Throws SourceFailure naming the record and the
// field when a record does not fit its 219 bytes or a text has a character with no Windows-1252 form.
QByteArray buildFile(const TableSource& table);

// One record as buildFile writes it, without the zero tail: its size is what the record takes of its
// 219 bytes. Throws SourceFailure as buildFile does, naming the record and the field.
QByteArray cellRecord(int cell, const ElementRecord& record, const QByteArray& symbolPayload = {});
QByteArray fileInfoRecord(int record, const FileInfoRecord& info); // record 2 or 3

} // namespace tabulo::authoring
