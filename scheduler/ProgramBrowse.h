#pragma once

#include "FileDialog.h"

#include <QObject>

class MessageBoxService;
class QLineEdit;
class QWidget;

// "Browse...": picks the program to start in the file-open dialog.
class ProgramBrowse : public QObject {
    Q_OBJECT
public:
    // The dialog's title, in the user's language.
    static QString title();
    static QList<FileFilter> filters();

    ProgramBrowse(QWidget *window, QLineEdit *programField, FileDialogService &fileDialog,
                  MessageBoxService &messageBox, QObject *parent = nullptr);
    void browse();

private:
    QWidget *window_;
    QLineEdit *programField_;
    FileDialogService &fileDialog_;
    MessageBoxService &messageBox_;
};
