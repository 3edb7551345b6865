#pragma once

// The questions the editor asks, behind an interface so that tests answer them.

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace tabulo::editor {

enum class SaveChoice { Save, Discard, Cancel };
enum class NewChoice { PeriodicTable, Blank, Cancel };

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // "Save the changes to NAME?" with Save, Discard and Cancel.
    virtual SaveChoice askToSave(QWidget* parent, const QString& name) = 0;
    virtual NewChoice askNewTable(QWidget* parent) = 0;
    // A file to open, or an empty name when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder) = 0;
    // A name to save under, or an empty name when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& suggested) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Qt's own boxes and dialogs.
class QtEditorDialogs : public EditorDialogs {
public:
    SaveChoice askToSave(QWidget* parent, const QString& name) override;
    NewChoice askNewTable(QWidget* parent) override;
    QString openFileName(QWidget* parent, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& suggested) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace tabulo::editor
