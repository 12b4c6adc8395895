/*
 * Tests the program Browse button and the dialog behind it. The first three tests click CmdPrg
 * against the fake file dialog and check the title and filters it was given, what lands in TxtPrg,
 * whether OK is enabled, and the error box on failure. The last test builds a real QFileDialog
 * with ProgramBrowse's title and filters and checks which files each filter lists. Each test opens
 * the main window in init and closes it in cleanup.
 */
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "scheduler/FrmMain.h"
#include "scheduler/ProgramBrowse.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MainWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// MainWindowFixture supplies w, the open main window, and fakes, whose file dialog and message box
// record each call and return scripted answers.
class TestBrowse : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(false); }
    void cleanup() { closeMainWindow(); }

    void chosenPathReplacesTheFieldAsItComes()
    {
        // Text typed by hand is replaced whole by the chosen path, not merged with it.
        w->TxtPrg->setText(QStringLiteral("typed by hand"));
        fakes->fileDialog.answer = QStringLiteral("/opt/My Tools/run tool");
        w->CmdPrg->click();
        QCOMPARE(fakes->fileDialog.lastTitle, QStringLiteral("Select a Program"));
        // Two filters in a fixed order: All Files first, then Executable Files.
        QCOMPARE(fakes->fileDialog.lastFilters.size(), 2);
        QCOMPARE(fakes->fileDialog.lastFilters[0].label, QStringLiteral("All Files (*.*)"));
        QCOMPARE(fakes->fileDialog.lastFilters[1].label, QStringLiteral("Executable Files (*.exe)"));
        QCOMPARE(w->TxtPrg->text(), QStringLiteral("/opt/My Tools/run tool"));
        // OK is enabled only while the field holds text: enabled here, disabled while it is empty,
        // as cancelChangesNothing shows.
        QVERIFY(w->CmdOK->isEnabled());
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void cancelChangesNothing()
    {
        // With no answer set, the fake acts as a cancelled dialog, so the field and OK keep their
        // state, whether the field is empty or filled.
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
        // failWith makes the dialog report this error instead of returning a path.
        fakes->fileDialog.failWith = QStringLiteral("The dialog could not be opened");
        w->CmdPrg->click();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown[0].text, QStringLiteral("The dialog could not be opened"));
        QCOMPARE(w->TxtPrg->text(), QString());
        QVERIFY(!w->CmdOK->isEnabled());
    }

    // The real dialog: "All Files (*.*)" lists every file, names without a dot
    // too; "Executable Files (*.exe)" the files this system can run.
    void entriesListWhatTheySay()
    {
        QTemporaryDir dir;
        // Empty files, of which only tool and run.sh get an execute bit, so setup.exe and
        // SETUP2.EXE can match the Executable filter only by name, in either case.
        for (const char *name : {"tool", "setup.exe", "SETUP2.EXE", "notes.txt", "run.sh"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const char *name : {"tool", "run.sh"})
            QVERIFY(QFile::setPermissions(dir.filePath(QString::fromLatin1(name)),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The folder must stay listed under both filters.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFileDialog dialog;
        // The Browse button uses the same title and filters, taken from ProgramBrowse.
        configureOpenDialog(dialog, ProgramBrowse::kTitle, ProgramBrowse::filters());
        dialog.setDirectory(dir.path());
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Program"));
        // fileTypeCombo and listView are object names of widgets inside Qt's widget-based dialog;
        // the QVERIFYs fail if they are not found.
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QStringList shown;
        for (int i = 0; i < types->count(); ++i)
            shown << types->itemText(i);
        QCOMPARE(shown, (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Executable Files (*.exe)")}));
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        // Reads the rows under the folder on show and sorts them, because the model's own row
        // order is not fixed.
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // QTRY_ because the file system model fills in the background: six entries, with notes.txt
        // and the dotless tool among them.
        QTRY_COMPARE(listed(), (QStringList{QStringLiteral("SETUP2.EXE"), QStringLiteral("folder"),
                                            QStringLiteral("notes.txt"), QStringLiteral("run.sh"),
                                            QStringLiteral("setup.exe"), QStringLiteral("tool")}));
        // As the user picks the entry from the list.
        types->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so the signals a user's pick would send
        // are emitted by hand.
        emit types->activated(1);
        emit types->textActivated(types->currentText());
        // Only notes.txt drops out: it neither ends in .exe nor has an execute bit.
        QTRY_COMPARE(listed(), (QStringList{QStringLiteral("SETUP2.EXE"), QStringLiteral("folder"),
                                            QStringLiteral("run.sh"), QStringLiteral("setup.exe"),
                                            QStringLiteral("tool")}));
        types->setCurrentIndex(0);
        emit types->activated(0);
        emit types->textActivated(types->currentText());
        // Back on All Files, all six entries return.
        QTRY_COMPARE(listed().size(), 6);
        dialog.reject();
    }
};

// QTEST_MAIN builds a full QApplication, which the real dialog and the main window need.
QTEST_MAIN(TestBrowse)
#include "test_browse.moc"
