#pragma once

#include "editor_dialogs.h"

#include <QStringList>

namespace tabulo::test {

// The editor's dialogs answered without a window: the unsaved changes answered by `saveChoice`, New,
// Open, Save As and the colour dialog cancelled, and error boxes kept in `errors`. A test overrides
// the answers it needs.
class QuietDialogs : public editor::EditorDialogs {
public:
    explicit QuietDialogs(editor::SaveChoice saveChoice = editor::SaveChoice::Discard)
        : saveChoice(saveChoice)
    {
    }
    editor::SaveChoice askToSave(QWidget*, const QString&) override { return saveChoice; }
    editor::NewStart askNewTable(QWidget*, const QList<editor::GalleryTable>&) override
    {
        return editor::NewChoice::Cancel;
    }
    QString openFileName(QWidget*, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
    void showError(QWidget*, const QString&, const QString& text) override { errors << text; }

    editor::SaveChoice saveChoice;
    QStringList errors;
};

} // namespace tabulo::test
