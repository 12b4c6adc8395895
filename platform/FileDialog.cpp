#include "platform/FileDialog.h"

#include <QFileDialog>

std::optional<QString> QtFileDialog::openFile(QWidget *parent, const QString &title,
                                              const QList<FileFilter> &filters)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList labels;
    for (const FileFilter &filter : filters)
        labels << filter.label;
    dialog.setNameFilters(labels);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
