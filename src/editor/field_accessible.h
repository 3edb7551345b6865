#pragma once

// The cell panel's one-line text fields as screen readers see them: their text, caret and selection
// read straight from the field, and a note (the room left, why an edit was refused) that the reader
// finds in the field's description when it reads the field, without being told of each change. A
// reader speaks every description change it is told of, and the room changes with each key.

class QLineEdit;
class QString;

namespace tabulo::editor {

// Presents `field` so, with no note until it is given one. Safe to call again.
void presentField(QLineEdit* field);
// The note `field` carries from now on (presenting it so).
void setFieldNote(QLineEdit* field, const QString& note);
QString fieldNote(const QLineEdit* field);

} // namespace tabulo::editor
