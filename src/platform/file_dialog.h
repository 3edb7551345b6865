#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace tabulo {

// The open-file dialog, behind an interface so that tests answer it.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Blocks until the user closes the dialog and returns the chosen file's full path.
    // A cancelled dialog throws Failure.
    virtual QString showOpen() = 0;
};

class QtFileDialogService : public FileDialogService {
public:
    // The two filters: data files (matched regardless of case), then every file.
    static const QStringList& nameFilters();

    explicit QtFileDialogService(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    void setParent(QWidget* parent) { parent_ = parent; }
    QString showOpen() override;

private:
    QWidget* parent_;
};

// Sets up the dialog as the Open command shows it; tests inspect it without running it.
void configureOpenDialog(QFileDialog& dialog);

} // namespace tabulo
