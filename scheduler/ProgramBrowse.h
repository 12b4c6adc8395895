#pragma once

#include "FileDialog.h"

#include <QObject>

class QLineEdit;
class QWidget;

// "Browse...": picks the program to start in the file-open dialog.
class ProgramBrowse : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Select a Program");
    static QList<FileFilter> filters();

    ProgramBrowse(QWidget *window, QLineEdit *txtPrg, QObject *parent = nullptr);
    void CmdPrg_Click();

private:
    QWidget *window_;
    QLineEdit *txtPrg_;
};
