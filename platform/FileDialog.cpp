#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// Lists what the chosen entry of the type list accepts. The dialog itself
// is told to match every name: a label's "(*.exe)" is for the eye only.
class EntryFilterProxy : public QSortFilterProxyModel {
public:
    EntryFilterProxy(QFileDialog &dialog, const QList<FileFilter> &filters, const QStringList &entries)
        : QSortFilterProxyModel(&dialog), dialog_(dialog), filters_(filters), entries_(entries)
    {
    }

    void entryChosen() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const FileFilter *filter = chosen();
        if (!filter || !filter->accepts)
            return true;
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        const QFileInfo file(sourceModel()->data(index, QFileSystemModel::FilePathRole).toString());
        return file.isDir() || filter->accepts(file);
    }

private:
    const FileFilter *chosen() const
    {
        const QString selected = dialog_.selectedNameFilter();
        for (qsizetype i = 0; i < filters_.size(); ++i)
            if (selected == entries_[i] || selected == filters_[i].label)
                return &filters_[i];
        return nullptr;
    }

    QFileDialog &dialog_;
    const QList<FileFilter> filters_;
    const QStringList entries_;
};

}  // namespace

void configureOpenDialog(QFileDialog &dialog, const QString &title, const QList<FileFilter> &filters)
{
    dialog.setWindowTitle(title);
    // Our own dialog everywhere: a desktop's native one would filter by the
    // label's pattern and has no room for a filter of our own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);

    // Each entry reads as its label and matches every name; the proxy below
    // does the real filtering.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList entries;
    for (const FileFilter &filter : filters)
        entries << filter.label + QStringLiteral(" (*)");
    dialog.setNameFilters(entries);

    auto *proxy = new EntryFilterProxy(dialog, filters, entries);
    dialog.setProxyModel(proxy);
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, &EntryFilterProxy::entryChosen);
    if (!entries.isEmpty())
        dialog.selectNameFilter(entries.first());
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
