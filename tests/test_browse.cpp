#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "scheduler/FrmMain.h"
#include "scheduler/ProgramBrowse.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MainWindowFixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestBrowse : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(false); }
    void cleanup() { closeMainWindow(); }

    void chosenPathReplacesTheFieldAsItComes()
    {
        w->TxtPrg->setText(QStringLiteral("typed by hand"));
        fakes->fileDialog.answer = QStringLiteral("/opt/My Tools/run tool");
        w->CmdPrg->click();
        QCOMPARE(fakes->fileDialog.lastTitle, QStringLiteral("Select a Program"));
        QCOMPARE(fakes->fileDialog.lastFilters.size(), 2);
        QCOMPARE(fakes->fileDialog.lastFilters[0].label, QStringLiteral("All Files (*.*)"));
        QCOMPARE(fakes->fileDialog.lastFilters[1].label, QStringLiteral("Executable Files (*.exe)"));
        QCOMPARE(w->TxtPrg->text(), QStringLiteral("/opt/My Tools/run tool"));
        QVERIFY(w->CmdOK->isEnabled());
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void cancelChangesNothing()
    {
        w->CmdPrg->click();
        QCOMPARE(w->TxtPrg->text(), QString());
        QVERIFY(!w->CmdOK->isEnabled());
        w->TxtPrg->setText(QStringLiteral("/bin/ls"));
        w->CmdPrg->click();
        QCOMPARE(fakes->fileDialog.opened, 2);
        QCOMPARE(w->TxtPrg->text(), QStringLiteral("/bin/ls"));
        QVERIFY(w->CmdOK->isEnabled());
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void failureShowsTheErrorBox()
    {
        fakes->fileDialog.failWith = QStringLiteral("The dialog could not be opened");
        w->CmdPrg->click();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown[0].text, QStringLiteral("The dialog could not be opened"));
        QCOMPARE(w->TxtPrg->text(), QString());
        QVERIFY(!w->CmdOK->isEnabled());
    }

    // The real dialog: "All Files (*.*)" lists every file, names without a dot too.
    void allFilesListsNamesWithoutADot()
    {
        QTemporaryDir dir;
        for (const char *name : {"tool", "setup.exe", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        configureOpenDialog(dialog, ProgramBrowse::kTitle, ProgramBrowse::filters());
        dialog.setDirectory(dir.path());
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Program"));
        QCOMPARE(dialog.nameFilters(),
                 (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Executable Files (*.exe)")}));
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        QTRY_COMPARE(listed(), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("setup.exe"),
                                            QStringLiteral("tool")}));
        dialog.selectNameFilter(QStringLiteral("Executable Files (*.exe)"));
        emit dialog.filterSelected(QStringLiteral("Executable Files (*.exe)"));
        QTRY_COMPARE(listed(), QStringList{QStringLiteral("setup.exe")});
        dialog.reject();
    }
};

QTEST_MAIN(TestBrowse)
#include "test_browse.moc"
