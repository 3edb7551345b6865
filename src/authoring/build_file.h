#pragma once

// A table's bytes: the data file the viewer reads.

#include "table_source.h"

#include <QByteArray>

namespace tabulo::authoring {

// The complete 47,961-byte file, unread tails zero. Throws SourceFailure naming the record and the
// field when a record does not fit its 219 bytes or a text has a character with no Windows-1252 form;
// its `text` says which, in numbers.
QByteArray buildFile(const TableSource& table);

// One record as buildFile writes it, without the zero tail: its size is what the record takes of its
// 219 bytes. Throws SourceFailure as buildFile does, naming the record and the field.
QByteArray cellRecord(int cell, const ElementRecord& record, const QByteArray& symbolPayload = {});
QByteArray fileInfoRecord(int record, const FileInfoRecord& info); // record 2 or 3

// The characters a record's texts share, what its fixed fields leave of the 219 bytes, and how many
// they take. A character the file can hold takes one byte, so this is the record's room exactly. A
// cell's texts are its caption when that is a text, its quick info and its eight property texts; the
// by-line's are the author, the date and the extra text. cellRecord and fileInfoRecord refuse a record
// whose texts take more than they share.
struct TextRoom {
    qint64 shared = 0;
    qint64 used = 0;
    qint64 left() const { return shared - used; }
};
TextRoom cellTextRoom(const ElementRecord& record, const QByteArray& symbolPayload = {});
TextRoom fileInfoTextRoom(const FileInfoRecord& info);

} // namespace tabulo::authoring
