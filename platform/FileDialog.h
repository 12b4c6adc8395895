#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

struct FileFilter {
    QString label;     // what the dialog's type list shows
    QStringList patterns;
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
