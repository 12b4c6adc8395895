/*
 * Checks, through Qt's accessibility interfaces, what assistive tools are told about the main
 * window, the About window and the author card: names, descriptions, roles, values and press
 * actions. Each test loads the window it needs, either through loadMainWindow or through the
 * fixture's window set. It then queries QAccessible for the widget's interface and compares the
 * reported text, role or value. Cleanup unloads every window and delivers pending deferred
 * deletes, so each test starts with no windows. The fake services let a pressed link be checked by
 * what fakes.urls.opened records.
 */
#include "AboutWindowsFixture.h"
#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "ContactDetails.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "PeriodField.h"
#include "UpDown.h"
#include "WindowFont.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace aboutwindows;

namespace {

// Returns the interface Qt keeps for the object. The helpers below dereference it without a check,
// so every widget they are given must have one.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleName(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Presses the control as a screen reader would, through its action interface and not a mouse
// click. A failed QVERIFY here returns from press only: the calling test carries on, but the
// failure is already recorded.
void press(QObject *object)
{
    QAccessibleActionInterface *action = accessible(object)->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// What a screen reader is told; the desktop tier reads the same through the
// real accessibility bus.
class TestAccessibility : public QObject, public aboutwindows::Fixture {
    Q_OBJECT

    QPointer<MainWindow> mainWindow;

    // Builds the main window over the fake services and the fixture's window set. It is kept in a
    // QPointer so cleanup can tell whether it still exists before unloading it.
    MainWindow &loadMainWindow()
    {
        mainWindow = new MainWindow(fakes.services(), *windows);
        mainWindow->load();
        return *mainWindow;
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void cleanup()
    {
        // The fixture's windows are unloaded first, then the main window, if the QPointer shows it
        // still exists.
        unloadAll();
        if (mainWindow)
            mainWindow->unload();
        // Delivers the DeferredDelete events queued by deleteLater, so unloaded widgets are really
        // gone before the next test builds new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each row pairs a caption as written with what is read out. A single & is dropped, && becomes
    // one &, and a trailing colon goes whether or not a blank comes before it. Trailing dots stay.
    void spokenCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("access key and colon") << "&Program :"
                                              << "Program";
        QTest::newRow("access key inside") << "M&essage Title :"
                                           << "Message Title";
        QTest::newRow("colon without blank") << "&HH:"
                                             << "HH";
        QTest::newRow("doubled ampersand") << "Save && E&xit"
                                           << "Save & Exit";
        QTest::newRow("dots stay") << "B&rowse..."
                                   << "Browse...";
        QTest::newRow("plain") << "Period"
                               << "Period";
    }
    void spokenCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(accessibility::spokenCaption(caption), spoken);
    }

    // The hour, minute and second fields are named by their short captions HH, MM and SS and
    // described by the full word. The text fields and frames carry a name only, with an empty
    // description.
    void mainWindowControlsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("program") << "TxtPrg"
                                 << "Program"
                                 << "";
        QTest::newRow("message title") << "TxtMTitle"
                                       << "Message Title"
                                       << "";
        QTest::newRow("message text") << "TxtMText"
                                      << "Message Text"
                                      << "";
        QTest::newRow("hours") << "Txt1(0)"
                               << "HH"
                               << "Hours";
        QTest::newRow("minutes") << "Txt1(1)"
                                 << "MM"
                                 << "Minutes";
        QTest::newRow("seconds") << "Txt1(2)"
                                 << "SS"
                                 << "Seconds";
        // The remaining-time line has no access key and names no control.
        QTest::newRow("period frame") << "Frame2"
                                      << "Period"
                                      << "";
        QTest::newRow("action frame") << "Frame1"
                                      << "Choose Action"
                                      << "";
    }
    void mainWindowControlsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        MainWindow &form = loadMainWindow();
        // Controls are found by object name, so each name in the data rows must match the one the
        // window gives its child.
        QWidget *widget = form.findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), name);
        QCOMPARE(accessible(widget)->text(QAccessible::Description), description);
    }

    void spinArrowsAreNamedAfterTheirField()
    {
        MainWindow &form = loadMainWindow();
        // An arrow pair's buttons take their field's caption plus up or down: pair 0 gives "HH up"
        // and pair 2 gives "SS down".
        QCOMPARE(accessibleName(form.periodArrows[0]->upButton()), QStringLiteral("HH up"));
        QCOMPARE(accessibleName(form.periodArrows[2]->downButton()), QStringLiteral("SS down"));
    }

    void windowsAreWindows()
    {
        MainWindow &form = loadMainWindow();
        // The main window reports the Window role, unlike the other two.
        QCOMPARE(accessible(&form)->role(), QAccessible::Window);
        QCOMPARE(accessibleName(&form), QStringLiteral("Orvik Task Scheduler"));
        // The other two are dialogs, read when they open; the card is named
        // after the author while its title stays "About".
        AboutWindow &about = windows->loadAbout();
        QCOMPARE(accessible(&about)->role(), QAccessible::Dialog);
        QCOMPARE(accessibleName(&about), QStringLiteral("About"));
        AuthorCard &card = windows->loadCard();
        QCOMPARE(accessible(&card)->role(), QAccessible::Dialog);
        // The card's accessible name differs from its window title, so the name cannot be taken
        // from the title.
        QCOMPARE(accessibleName(&card), contact::kAuthorName);
        QCOMPARE(card.windowTitle(), QStringLiteral("About"));
    }

    // A screen reader joins the runs of text attributes into what it reads
    // out: a field's text is one run, not one empty run per offset.
    void textFieldsAreOneAttributeRun()
    {
        MainWindow &form = loadMainWindow();
        for (QLineEdit *field : {form.messageTitleField, form.programField}) {
            field->setText(QStringLiteral("Heard"));
            QAccessibleTextInterface *text = accessible(field)->textInterface();
            QVERIFY(text);
            // For "Heard", offsets 0, 2 and 4 must each report the run 0..5, so the text between
            // start and end is the whole word every time.
            for (int offset : {0, 2, 4}) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(text->text(start, end), QStringLiteral("Heard"));
            }
            QCOMPARE(accessible(field)->role(), QAccessible::EditableText);
            // Each field is checked under its own caption, so a swap of the two names would fail.
            QCOMPARE(accessibleName(field), field == form.programField ? QStringLiteral("Program")
                                                                     : QStringLiteral("Message Title"));
        }
    }

    void theCardSaysEachTextOnce()
    {
        AuthorCard &card = windows->loadCard();
        QAccessibleInterface *window = accessible(&card);
        QStringList names;
        // Walks the card's accessible children by index and checks that indexOfChild gives the
        // same index back, so a reader stepping through them neither skips nor repeats one.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            QCOMPARE(window->indexOfChild(child), i);
            names << child->text(QAccessible::Name);
        }
        QCOMPARE(names.count(contact::kAuthorName), 1);
        QCOMPARE(names.count(contact::kAuthorHomePlace), 1);
        // Each mail address is said whole, by its link.
        QCOMPARE(names.count(contact::kAuthorMailUser), 0);
        QCOMPARE(names.count(contact::kAuthorMailUser + contact::kGmailDomain), 1);
        QCOMPARE(names.count(contact::kAuthorMailUser + contact::kHotmailDomain), 1);
        // The number with its caption, long enough to be read when the card opens.
        QCOMPARE(names.count(QStringLiteral("Mobile # : ") + contact::kAuthorMobile), 1);
        // The bare caption must not be a child of its own, or the caption would be read twice.
        QCOMPARE(names.count(QStringLiteral("Mobile # :")), 0);
        // The tree has exactly seven fewer children than the card has QLabels, so adding or
        // removing a label on the card changes this count.
        QCOMPARE(window->childCount(), card.findChildren<QLabel *>().size() - 7);
    }

    void remainingTimeIsReadFromTheLine()
    {
        MainWindow &form = loadMainWindow();
        form.remainingTimeLine->setText(QStringLiteral("Time Remaining for Task 00:00:07"));
        QCOMPARE(accessibleName(form.remainingTimeLine), QStringLiteral("Time Remaining for Task 00:00:07"));
        // The line reports the StatusBar role and is not focusable.
        QCOMPARE(accessible(form.remainingTimeLine)->role(), QAccessible::StatusBar);
        QVERIFY(!accessible(form.remainingTimeLine)->state().focusable);
        // Each tick's text is what the next question gets.
        form.remainingTimeLine->setText(QStringLiteral("Time Remaining for Task 00:00:06"));
        QCOMPARE(accessibleName(form.remainingTimeLine), QStringLiteral("Time Remaining for Task 00:00:06"));
    }

    void periodFieldsAreSpinButtonsWithAValue()
    {
        MainWindow &form = loadMainWindow();
        // Hours run 0 to 99, and minutes and seconds 0 to 59. Each field must also offer text and
        // editable-text interfaces besides its value.
        const int maximum[3] = {99, 59, 59};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *field = accessible(form.periodFields[i]);
            QCOMPARE(field->role(), QAccessible::SpinBox);
            QAccessibleValueInterface *value = field->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), maximum[i]);
            QVERIFY(field->textInterface());
            QVERIFY(field->editableTextInterface());
        }
        QAccessibleInterface *seconds = accessible(form.periodFields[2]);
        // The seconds field holds 30 after load. One step up makes it 31, and an empty field reads
        // as value 0.
        QCOMPARE(seconds->valueInterface()->currentValue().toInt(), 30);
        QCOMPARE(seconds->textInterface()->text(0, seconds->textInterface()->characterCount()),
                 QStringLiteral("30"));
        form.periodArrows[2]->stepUp();
        QCOMPARE(seconds->valueInterface()->currentValue().toInt(), 31);
        form.periodFields[2]->setText(QString());
        QCOMPARE(seconds->valueInterface()->currentValue().toInt(), 0);
        // A value set by an assistive tool is written as a step would be.
        seconds->valueInterface()->setCurrentValue(75);
        // 75 is above the seconds maximum of 59, so 59 is written. 7 is written with two digits,
        // as "07".
        QCOMPARE(form.periodFields[2]->text(), QStringLiteral("59"));
        seconds->valueInterface()->setCurrentValue(7);
        QCOMPARE(form.periodFields[2]->text(), QStringLiteral("07"));
    }

    void labelsThatActAreLinksOrButtons_data()
    {
        // An empty name in a row stands for the label's own text, read at run time. The role is
        // kept as an int so it fits a QTest int column.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const int link = QAccessible::Link;
        const int button = QAccessible::Button;
        QTest::newRow("about: Facebook") << "about"
                                         << "LblFB" << link << "";
        QTest::newRow("about: Twitter") << "about"
                                        << "LblTW" << link << "";
        QTest::newRow("about: web site") << "about"
                                         << "LblWS" << link << "";
        QTest::newRow("about: author") << "about"
                                       << "LblOrvik" << link << "";
        QTest::newRow("about: X") << "about"
                                  << "LblClose" << button << "Close";
        QTest::newRow("about: ->") << "about"
                                   << "LblNext" << button << "Next";
        QTest::newRow("author: Gmail") << "author"
                                       << "LblGM" << link << contact::kAuthorMailUser + contact::kGmailDomain;
        QTest::newRow("author: Hotmail")
                << "author"
                << "LblHM" << link << contact::kAuthorMailUser + contact::kHotmailDomain;
        QTest::newRow("author: <-") << "author"
                                    << "LblBack" << button << "Back";
        QTest::newRow("author: X") << "author"
                                   << "LblClose" << button << "Close";
    }
    void labelsThatActAreLinksOrButtons()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(int, role);
        QFETCH(QString, name);
        // The window column picks the window to load; any value other than "about" loads the card.
        QWidget *form = window == QLatin1String("about") ? static_cast<QWidget *>(&windows->loadAbout())
                                                         : &windows->loadCard();
        auto *control = form->findChild<QLabel *>(label);
        QVERIFY(control);
        QCOMPARE(int(accessible(control)->role()), role);
        // A link is named by its text, a mail link by its whole address, a
        // glyph by its tool tip.
        QCOMPARE(accessibleName(control), name.isEmpty() ? control->text() : name);
    }

    void pressingALinkOpensItsAddress()
    {
        // The record is cleared first, so only the address opened by this press is compared.
        fakes.urls.opened.clear();
        press(windows->loadAbout().facebookLink);
        QCOMPARE(fakes.urls.opened, QStringList {contact::kMakerFacebookAddress});
    }

    void pressingTheGlyphsMovesBetweenTheWindows()
    {
        // The About window is shown here so that its visibility after Back can be checked.
        AboutWindow &about = windows->showAbout();
        // Next brings up the visible card. Back then unloads the card and leaves the About window
        // visible, and Close unloads the About window, so about() returns null.
        press(about.nextGlyph);
        QVERIFY(windows->card() && windows->card()->isVisible());
        press(windows->card()->backGlyph);
        QVERIFY(!windows->card());
        QVERIFY(about.isVisible());
        press(about.closeGlyph);
        QVERIFY(!windows->about());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
