/*
 * Checks the program browse in two ways. Through a fake dialog, it checks how a chosen path, a
 * cancel and a failure reach the program field, the OK button and the error box. Through a real
 * QFileDialog set up with the same title and filters, it checks what each file type entry lists
 * and how the detail view's headings order the files. The fake records the title, filters and open
 * count of each call, so the tests can read back what was asked.
 */
#include "FakeServices.h"
#include "FileDialog.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "ProgramBrowse.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

class TestBrowse : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(false); }
    void cleanup() { closeMainWindow(); }

    void chosenPathReplacesTheFieldAsItComes()
    {
        w->programField->setText(QStringLiteral("typed by hand"));
        // The spaces stay as they are: the field must take the path whole and unquoted.
        fakes->fileDialog.answer = QStringLiteral("/opt/My Tools/run tool");
        w->browseButton->click();
        QCOMPARE(fakes->fileDialog.lastTitle, QStringLiteral("Select a Program"));
        QCOMPARE(fakes->fileDialog.lastFilters.size(), 2);
        QCOMPARE(fakes->fileDialog.lastFilters[0].label, QStringLiteral("All Files (*.*)"));
        QCOMPARE(fakes->fileDialog.lastFilters[1].label, QStringLiteral("Executable Files (*.exe)"));
        QCOMPARE(w->programField->text(), QStringLiteral("/opt/My Tools/run tool"));
        QVERIFY(w->okButton->isEnabled());
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void cancelChangesNothing()
    {
        // No answer is set here, and the window must treat that as a cancel: the field stays empty
        // and OK stays disabled.
        w->browseButton->click();
        QCOMPARE(w->programField->text(), QString());
        QVERIFY(!w->okButton->isEnabled());
        w->programField->setText(QStringLiteral("/bin/ls"));
        w->browseButton->click();
        // Both clicks opened the dialog, and only its empty result left the typed path alone.
        QCOMPARE(fakes->fileDialog.opened, 2);
        QCOMPARE(w->programField->text(), QStringLiteral("/bin/ls"));
        QVERIFY(w->okButton->isEnabled());
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void failureShowsTheErrorBox()
    {
        // The failure text itself, not a stock message, must appear in a box titled Error.
        fakes->fileDialog.failWith = QStringLiteral("The dialog could not be opened");
        w->browseButton->click();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown[0].text, QStringLiteral("The dialog could not be opened"));
        QCOMPARE(w->programField->text(), QString());
        QVERIFY(!w->okButton->isEnabled());
    }

    // The real dialog: "All Files (*.*)" lists every file, names without a dot
    // too; "Executable Files (*.exe)" the files this system can run.
    void entriesListWhatTheySay()
    {
        QTemporaryDir dir;
        for (const char *name : {"tool", "setup.exe", "SETUP2.EXE", "notes.txt", "run.sh"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            // Opening for writing creates each file empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only tool and run.sh get the owner's execute bit; setup.exe and SETUP2.EXE rely on their
        // extension alone.
        for (const char *name : {"tool", "run.sh"})
            QVERIFY(QFile::setPermissions(dir.filePath(QString::fromLatin1(name)),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFileDialog dialog;
        configureOpenDialog(dialog, ProgramBrowse::title(), ProgramBrowse::filters());
        dialog.setDirectory(dir.path());
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Program"));
        // These child names belong to QFileDialog's own widget-based dialog; the QVERIFY checks
        // stop the test if the dialog is drawn any other way.
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QStringList shown;
        for (int i = 0; i < types->count(); ++i)
            shown << types->itemText(i);
        QCOMPARE(shown,
                 (QStringList {QStringLiteral("All Files (*.*)"),
                               QStringLiteral("Executable Files (*.exe)")}));
        auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            // sort() is case-sensitive, so uppercase names come before lowercase ones and
            // SETUP2.EXE heads the list.
            names.sort();
            return names;
        };
        // The directory loads asynchronously, so the comparison is retried until the folder and
        // all five files show.
        QTRY_COMPARE(listed(),
                     (QStringList {QStringLiteral("SETUP2.EXE"), QStringLiteral("folder"),
                                   QStringLiteral("notes.txt"), QStringLiteral("run.sh"),
                                   QStringLiteral("setup.exe"), QStringLiteral("tool")}));
        // As the user picks the entry from the list.
        types->setCurrentIndex(1);
        // setCurrentIndex raises no activated signal, since only a user's choice does, so both
        // signals are emitted by hand.
        emit types->activated(1);
        emit types->textActivated(types->currentText());
        // Only notes.txt drops out: the .exe names match by extension in either case, tool and
        // run.sh match by their execute bit, and the folder stays.
        QTRY_COMPARE(listed(),
                     (QStringList {QStringLiteral("SETUP2.EXE"), QStringLiteral("folder"),
                                   QStringLiteral("run.sh"), QStringLiteral("setup.exe"),
                                   QStringLiteral("tool")}));
        types->setCurrentIndex(0);
        emit types->activated(0);
        emit types->textActivated(types->currentText());
        // Back on All Files, all six entries return.
        QTRY_COMPARE(listed().size(), 6);
        dialog.reject();
    }

    // A click on a column heading of the detail view orders the files by what
    // the column shows, folders always first.
    void headingsOrderByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        const QString zeta = QStringLiteral("Zeta"), apple = QStringLiteral("apple.txt"),
                      banana = QStringLiteral("Banana.txt"), nine = QStringLiteral("cherry 9.txt"),
                      ten = QStringLiteral("cherry 10.txt");
        const int up = Qt::AscendingOrder, down = Qt::DescendingOrder;
        // Zeta, a folder, leads every row. By name, case is ignored and numbers compare by value,
        // so cherry 9 comes before cherry 10.
        QTest::newRow("name") << 0 << up << QStringList {zeta, apple, banana, nine, ten};
        QTest::newRow("name, descending") << 0 << down << QStringList {zeta, ten, nine, banana, apple};
        // Sizes run 9, 20, 200 and 2048 bytes: Banana, cherry 9, apple, cherry 10.
        QTest::newRow("size") << 1 << up << QStringList {zeta, banana, nine, apple, ten};
        QTest::newRow("size, descending") << 1 << down << QStringList {zeta, ten, apple, nine, banana};
        // Column 3 is the modification date; cherry 10.txt is the oldest file and Banana.txt the
        // newest.
        QTest::newRow("date") << 3 << up << QStringList {zeta, ten, apple, nine, banana};
        QTest::newRow("date, descending") << 3 << down << QStringList {zeta, banana, nine, apple, ten};
    }
    void headingsOrderByValue()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        // Sizes and dates whose texts sort otherwise: "2.00 KiB" < "20 bytes"
        // < "200 bytes" < "9 bytes"; "13 Dec 2026" < "20 Nov 2024" < ...
        const struct {
            const char *name;
            int size;
            QDate modified;
        } files[] = {{"apple.txt", 200, QDate(2025, 1, 5)},
                     {"Banana.txt", 9, QDate(2026, 12, 13)},
                     {"cherry 10.txt", 2048, QDate(2024, 11, 20)},
                     {"cherry 9.txt", 20, QDate(2025, 6, 1)}};
        for (const auto &spec : files) {
            QFile file(dir.filePath(QString::fromLatin1(spec.name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length of the content sets the size that the Size column shows.
            file.write(QByteArray(spec.size, 'x'));
            // Flushing before the time is set keeps a later write of buffered data from moving the
            // modification time again.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(QDateTime(spec.modified, QTime(12, 0)),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Zeta")));

        QFileDialog dialog;
        configureOpenDialog(dialog, ProgramBrowse::title(), ProgramBrowse::filters());
        // Only the detail view shows the size and date columns as a tree with headings.
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(900, 500);
        dialog.setDirectory(dir.path());
        dialog.open();
        auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        // What a click on the column's heading does.
        tree->header()->setSortIndicator(column, Qt::SortOrder(order));
        const auto listed = [tree] {
            QStringList names;
            for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row)
                names << tree->model()->index(row, 0, tree->rootIndex()).data().toString();
            return names;
        };
        // Rows are read in the model's order under the view's root, so the list reflects the
        // view's own sorting; the check is retried while the directory loads and sorts.
        QTRY_COMPARE(listed(), expected);
        dialog.reject();
    }
};

QTEST_MAIN(TestBrowse)
#include "test_browse.moc"
