#include "FileDialog.h"

#include <QApplication>
#include <QCollator>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QWindow>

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
    // Qt's proxy would compare the texts shown ("2.00 KiB" before "9 bytes",
    // "13 Dec 2026" before "20 Nov 2024"). Order as the desktop's file
    // dialogs do instead: folders first in either direction, sizes and dates
    // by value, names in natural order without regard to case.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        const bool leftIsFolder = files->isDir(left);
        if (leftIsFolder != files->isDir(right))
            return leftIsFolder == (sortOrder() == Qt::AscendingOrder);
        switch (left.column()) {
        case 1:
            if (files->size(left) != files->size(right))
                return files->size(left) < files->size(right);
            break;
        case 2:
            if (const int types = names_.compare(files->type(left), files->type(right)))
                return types < 0;
            break;
        case 3:
            if (files->lastModified(left) != files->lastModified(right))
                return files->lastModified(left) < files->lastModified(right);
            break;
        default: break;
        }
        const QString leftName = files->fileName(left), rightName = files->fileName(right);
        if (const int byName = names_.compare(leftName, rightName))
            return byName < 0;
        return leftName < rightName;
    }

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

    static QCollator naturalOrder()
    {
        // The C locale's collator compares plain code points; the English
        // one orders letters alike and knows numbers ("file9" before "file10").
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English);
        QCollator collator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        return collator;
    }

    QFileDialog &dialog_;
    const QCollator names_ = naturalOrder();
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
    std::optional<QString> chosen;
    {
        QFileDialog dialog(parent);
        configureOpenDialog(dialog, title, filters);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    handKeyboardBack(parent);
    return chosen;
}

void handKeyboardBack(QWidget *parent)
{
    // A popup of the dialog (its name completer) that outlived it would
    // keep the keyboard grabbed, and a window manager may focus no window
    // once the dialog is gone: the program would take no key, not even the
    // desktop's own Alt+Tab. The window that opened the dialog takes the
    // keyboard back, its focus on the control that opened it.
    for (int left = 8; left > 0 && QApplication::activePopupWidget(); --left)
        QApplication::activePopupWidget()->close();
    if (!parent)
        return;
    QWidget *window = parent->window();
    if (QWindow *handle = window->windowHandle())
        handle->setKeyboardGrabEnabled(false);
    if (!window->isActiveWindow())
        window->activateWindow();
}
