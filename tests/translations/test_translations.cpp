#include "AboutWindowsFixture.h"
#include "ActionChooser.h"
#include "LayoutChecks.h"
#include "MainWindowFixture.h"
#include "Translations.h"
#include "WindowFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace layoutchecks;

namespace {

// The period's arrows sit on their field's right edge, one pixel over it.
const QSet<QString> kIntendedOverlaps {"Txt1(0) / UD1(0)", "Txt1(1) / UD1(1)", "Txt1(2) / UD1(2)"};

// The families a desktop may draw the windows in: every installed one that
// is smoothly scalable and no picture font, as the layouts name them.
QStringList windowFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family)
            && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            families << family;
    return families;
}

// A word-wrapped label whose lines do not all show in its box.
QString wrappedClipped(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || !label->wordWrap() || label->heightForWidth(label->width()) <= label->height())
        return {};
    return QStringLiteral("%1: its text needs %2 px of height, has %3")
            .arg(w->objectName())
            .arg(label->heightForWidth(label->width()))
            .arg(label->height());
}

// What the user would see wrong on `container`: a caption cut off, text
// below a box, controls over each other or out of their container.
QStringList faultsOn(QWidget *container, const QSet<QString> &intended = {})
{
    QStringList faults = overlaps(container, intended);
    for (QWidget *c : shownControls(container)) {
        if (!container->rect().contains(c->geometry()))
            faults << c->objectName() + " leaves " + container->objectName();
        if (!qobject_cast<QLabel *>(c) || !static_cast<QLabel *>(c)->wordWrap()) {
            if (const QString why = clippedCaption(c); !why.isEmpty())
                faults << why;
        } else if (const QString why = wrappedClipped(c); !why.isEmpty()) {
            faults << why;
        }
    }
    return faults;
}

// Two shown controls of `window`, or a control and a menu title, that
// answer to one access key.
QStringList sharedAccessKeys(QWidget *window, QWidget *within)
{
    QStringList shared;
    QHash<QChar, QString> keys;
    const auto note = [&](const QString &caption, const QString &name) {
        const QChar key = accessKey(caption);
        if (key.isNull())
            return;
        if (keys.contains(key))
            shared << keys.value(key) + " / " + name + " (" + key + ")";
        keys.insert(key, name);
    };
    for (QWidget *c : within->findChildren<QWidget *>())
        if (c->isVisibleTo(window))
            note(captionOf(c), c->objectName());
    // The menu bar's titles answer to Alt and their key as well.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *title : bar->actions())
            note(title->text(), "menu " + title->text());
    return shared;
}

}  // namespace

class TestTranslations : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QObject *scope_ = nullptr;

    // Runs the chooser's animation to its end without waiting for its timer.
    void settle()
    {
        for (int guard = 0; guard < 100 && (timer("Timer1")->isActive() || timer("Timer2")->isActive());
             ++guard) {
            if (timer("Timer1")->isActive())
                behaviour<ActionChooser>().growStep();
            else
                behaviour<ActionChooser>().shrinkStep();
        }
    }

    QStringList mainWindowFaults(const QString &scene)
    {
        QStringList faults;
        for (QWidget *container :
             {w->clientArea, static_cast<QWidget *>(w->actionFrame), static_cast<QWidget *>(w->periodFrame)})
            for (const QString &fault : faultsOn(container, kIntendedOverlaps))
                faults << scene + ": " + fault;
        for (const QString &fault : sharedAccessKeys(w, w->clientArea))
            faults << scene + ": access key of " + fault;
        return faults;
    }

    // The main window as the user goes through it: the program layout as it
    // opens, the message layout filled in, and counting down.
    QStringList mainWindowFaultsInFamily(const QString &family)
    {
        openMainWindow(true);
        w->setFont(layoutFont(family, 9.75, true));
        settle();
        QStringList faults = mainWindowFaults("program layout");
        // A short caption leaves the middle of the option button outside what it takes clicks on.
        w->showMessageOption->click();
        settle();
        QTest::keyClicks(w->messageTitleField, QStringLiteral("Tea"));
        QTest::keyClicks(w->messageTextField, QStringLiteral("The tea is ready."));
        faults += mainWindowFaults("message layout");
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        if (!timer("Timer")->isActive())
            faults << QStringLiteral("OK (%1, %2) started no countdown")
                              .arg(w->okButton->text(), w->okButton->isEnabled() ? "enabled" : "disabled");
        faults += mainWindowFaults("counting down");
        closeMainWindow();
        return faults;
    }

    // The picture windows' rows lie close: a tall family may make the boxes
    // of two rows touch, and the card's names and addresses (the same in
    // every language) may run into one another in a wide one. What counts
    // is what a language adds to the English windows in that family.
    static QStringList pictureWindowFaultsInFamily(const QString &family)
    {
        QStringList faults;
        FakeServices services;
        AboutWindows windows(services.services());
        AboutWindow &about = windows.loadAbout();
        about.setFont(layoutFont(family, 9.75, true));
        about.show();
        for (const QString &fault : faultsOn(&about))
            faults << "About: " + fault;
        for (const QString &fault : sharedAccessKeys(&about, &about))
            faults << "About: access key of " + fault;
        AuthorCard &card = windows.loadCard();
        card.setFont(layoutFont(family, 9.75, true));
        card.show();
        for (const QString &fault : faultsOn(&card))
            faults << "author card: " + fault;
        aboutwindows::unloadAll(windows);
        return faults;
    }

    QHash<QString, QStringList> englishPictureWindowFaults_;

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        for (const QString &family : windowFamilies())
            englishPictureWindowFaults_.insert(family, pictureWindowFaultsInFamily(family));
    }
    void cleanup()
    {
        delete scope_;
        scope_ = nullptr;
    }

    // Which shipped language a desktop's list of languages leads to.
    void languageChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList {"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList {"de-AT"} << "de";
        QTest::newRow("English first") << QStringList {"en-GB", "de"} << "";
        QTest::newRow("C locale") << QStringList {"C"} << "";
        QTest::newRow("none") << QStringList {} << "";
        QTest::newRow("unshipped, then French") << QStringList {"nl-NL", "fr-CA"} << "fr";
        QTest::newRow("European Portuguese") << QStringList {"pt-PT"} << "pt_BR";
        QTest::newRow("Brazilian Portuguese") << QStringList {"pt-BR"} << "pt_BR";
        QTest::newRow("Simplified Chinese") << QStringList {"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Traditional Chinese") << QStringList {"zh-Hant-TW"} << "";
        QTest::newRow("Japanese") << QStringList {"ja-JP"} << "ja";
    }
    void languageChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(translations::chosen(uiLanguages, translations::shipped()), language);
    }

    void everyLanguageShips()
    {
        QStringList shipped = translations::shipped();
        shipped.sort();
        QCOMPARE(shipped, QStringList({"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"}));
    }

    // Every shipped language, in every installed family: the main window in
    // both layouts and counting down, the About window and the author card
    // show every caption in full, with no control over another and no access
    // key shared within a window; the program's texts and Qt's own buttons
    // are in that language.
    void windowsHoldInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : translations::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windowsHoldInEveryLanguage()
    {
        QFETCH(QString, language);
        scope_ = new QObject;
        QCOMPARE(translations::install(scope_, {language}), language);
        QVERIFY2(QCoreApplication::translate("MainWindow", "E&xit") != QLatin1String("E&xit"),
                 "the program's texts stay English");
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
                 qPrintable("no qtbase_" + language + ".qm in " + translations::qtTranslationsFolder()));

        QStringList faults;
        int families = 0;
        for (const QString &family : windowFamilies()) {
            if (QFontInfo(layoutFont(family, 9.75, true)).family() != family)
                continue;
            ++families;
            QStringList found = mainWindowFaultsInFamily(family);
            const QStringList inEnglish = englishPictureWindowFaults_.value(family);
            for (const QString &fault : pictureWindowFaultsInFamily(family))
                if (!inEnglish.contains(fault))
                    found << fault;
            for (const QString &fault : std::as_const(found))
                faults << family + ": " + fault;
        }
        QVERIFY(families > 0);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // The main window's captions and its countdown line are the language's.
    void mainWindowSpeaksTheLanguage()
    {
        scope_ = new QObject;
        QCOMPARE(translations::install(scope_, {QStringLiteral("de")}), QStringLiteral("de"));
        openMainWindow(true);
        QCOMPARE(w->exitButton->text(), QStringLiteral("&Beenden"));
        QCOMPARE(w->actionFrame->title(), QStringLiteral("Aktion wählen"));
        w->programField->setText(QStringLiteral("/bin/true"));
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        QCOMPARE(w->okButton->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(w->remainingTimeLine->text(), QStringLiteral("Verbleibende Zeit bis zur Aufgabe: 00:00:30"));
        closeMainWindow();
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
