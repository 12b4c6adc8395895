#include "ProgramBrowse.h"

#include "MessageBox.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

QList<FileFilter> ProgramBrowse::filters()
{
    // "*.*" is what the list shows; every file is what it means, names without
    // a dot included (programs here rarely have one). "Executable Files" are
    // the files this system can run: those it may execute, and .exe files.
    const auto executable = [](const QFileInfo &file) {
        return file.isExecutable() || file.fileName().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
    };
    //: File type filters of the dialog that picks the program; keep the patterns in brackets.
    return {{tr("All Files (*.*)"), {}}, {tr("Executable Files (*.exe)"), executable}};
}

QString ProgramBrowse::title()
{
    //: Title of the file dialog that picks the program to start.
    return tr("Select a Program");
}

ProgramBrowse::ProgramBrowse(QWidget *window, QLineEdit *programField, FileDialogService &fileDialog,
                             MessageBoxService &messageBox, QObject *parent)
    : QObject(parent), window_(window), programField_(programField), fileDialog_(fileDialog),
      messageBox_(messageBox)
{
}

void ProgramBrowse::browse()
{
    try {
        const std::optional<QString> chosen = fileDialog_.openFile(window_, title(), filters());
        if (!chosen)
            return;  // cancelled: nothing changes, nothing is said
        // The path as the system writes it: the dialog reports it with "/".
        programField_->setText(QDir::toNativeSeparators(*chosen));
    } catch (const RuntimeError &error) {
        messageBox_.show(errorBox(error.description()));
    }
}
