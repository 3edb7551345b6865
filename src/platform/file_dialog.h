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
    // Blocks until the user closes the dialog and returns the chosen file's full path. The dialog sits
    // on `parent` (the table window), modal to it. A cancelled dialog throws Failure.
    virtual QString showOpen(QWidget* parent) = 0;
};

class QtFileDialogService : public FileDialogService {
public:
    // The two filters: data files (matched regardless of case), then every file.
    static QStringList nameFilters();

    QString showOpen(QWidget* parent) override;
};

// Sets up the dialog as the Open command shows it; tests inspect it without running it.
void configureOpenDialog(QFileDialog& dialog);

// Qt's dialog names files through its own lossy decoding: a name that is not UTF-8 comes back with
// U+FFFD where its odd bytes were, and names no file. This finds the file that the dialog listed under
// that name, folder by folder, and returns its name with its bytes kept (see file_name.h); a name
// that already names a file, or that matches no entry or more than one, comes back as it was.
QString recoverFileName(const QString& shown);

} // namespace tabulo
