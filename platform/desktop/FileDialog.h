#pragma once

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QFileInfo;
class QWidget;

struct FileFilter {
    QString label;  // what the dialog's type list shows
    // Which files the entry lists; folders are always listed. Empty: every file.
    std::function<bool(const QFileInfo &)> accepts;
};

// The file-open dialog. Returns the chosen file's full path, or nothing when
// the user cancels; throws RuntimeError on any other failure.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title,
                                            const QList<FileFilter> &filters) = 0;
};

class QtFileDialog : public FileDialogService {
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title,
                                    const QList<FileFilter> &filters) override;
};

// After a dialog of `parent`'s window closed: that window takes the keyboard
// back, whatever the dialog's popups and the window manager left behind.
void handKeyboardBack(QWidget *parent);

// Sets up `dialog` for opening one existing file with `filters`, each entry
// shown by its label and listing the files it accepts.
void configureOpenDialog(QFileDialog &dialog, const QString &title, const QList<FileFilter> &filters);
