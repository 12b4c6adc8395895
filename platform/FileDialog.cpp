#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>

void configureOpenDialog(QFileDialog &dialog, const QString &title, const QList<FileFilter> &filters)
{
    dialog.setWindowTitle(title);
    // Our own dialog everywhere: a desktop's native one would read "*.*" from
    // the label and hide every file without a dot.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList labels;
    for (const FileFilter &filter : filters)
        labels << filter.label;
    dialog.setNameFilters(labels);

    // The dialog derives its patterns from the label's parentheses; put the
    // entry's real patterns in place each time an entry is chosen.
    auto *model = dialog.findChild<QFileSystemModel *>();
    const auto apply = [model, filters](const QString &label) {
        for (const FileFilter &filter : filters)
            if (filter.label == label && model)
                model->setNameFilters(filter.patterns);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);
    if (!labels.isEmpty()) {
        dialog.selectNameFilter(labels.first());
        apply(labels.first());
    }
}

std::optional<QString> QtFileDialog::openFile(QWidget *parent, const QString &title,
                                              const QList<FileFilter> &filters)
{
    QFileDialog dialog(parent);
    configureOpenDialog(dialog, title, filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
