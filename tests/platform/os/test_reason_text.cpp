/*
 * Checks that a system error's reason reaches the user in the installed translation. With no
 * translation installed by this test, systemErrorText must match glibc's own English description
 * word for word. With one installed, looking up by error code and looking up by the English text
 * must give the same translated phrase. A write refused through a symbolic link must carry a
 * German message in its RuntimeError.
 */
#include "FileFixtures.h"
#include "FileService.h"
#include "ReasonText.h"
#include "RuntimeError.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace filefixtures;

// Why a write or a start failed reaches the user in the program's language,
// whatever language the C library speaks; in English, exactly as before.
class TestReasonText : public QObject {
    Q_OBJECT

private slots:
    void englishIsTheSystemsOwnText()
    {
        // strerrordesc_np gives glibc's English description whatever the locale, so each listed
        // code must come back as exactly that text.
        for (int error : {EPERM, ENOENT, EIO, ENXIO, E2BIG, ENOEXEC, EAGAIN, ENOMEM, EACCES, EBUSY, EEXIST,
                          ENOTDIR, EISDIR, ENFILE, EMFILE, ETXTBSY, EFBIG, ENOSPC, EROFS, ENAMETOOLONG, ELOOP,
                          EDQUOT, ESTALE, EPIPE})
            QCOMPARE(systemErrorText(error), QString::fromUtf8(::strerrordesc_np(error)));
    }

    void reasonsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("de EACCES") << "de" << EACCES << "Zugriff verweigert";
        QTest::newRow("fr ENOSPC") << "fr" << ENOSPC << "Aucun espace disponible sur le périphérique";
        QTest::newRow("ja EROFS") << "ja" << EROFS << "読み取り専用のファイルシステムです";
        QTest::newRow("ru ETXTBSY") << "ru" << ETXTBSY << "Текстовый файл занят";
    }
    void reasonsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, error);
        QFETCH(QString, text);
        QObject scope;
        // The returned language must equal the one asked for, so a row fails here when its
        // catalogue could not be installed, not later on a mismatched text.
        QCOMPARE(translations::install(&scope, {language}), language);
        QCOMPARE(systemErrorText(error), text);
        // reasonText is given the English glibc wording, as a caught failure would carry it, and
        // must give the same translation as the lookup by code.
        QCOMPARE(reasonText(std::string(::strerrordesc_np(error))), text);
    }

    // The refusal of a file put in AppFile.bat's place, as the Error box shows it.
    void refusalInTheLanguage()
    {
        QTemporaryDir root;
        const QString batch = root.filePath(QStringLiteral("AppFile.bat"));
        // The link points at a name that is never created, so AppFile.bat exists only as a
        // dangling symbolic link.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), batch));
        QObject scope;
        QCOMPARE(translations::install(&scope, {QStringLiteral("de")}), QStringLiteral("de"));
        DiskFileService files;
        try {
            // writeTextFile must throw; reaching QFAIL means it followed the link and wrote.
            files.writeTextFile(batch, {QStringLiteral("\"/opt/tool\"")});
            QFAIL("the link was written through");
        } catch (const RuntimeError &error) {
            // German wording and quotation marks, with %1 the full path of the link.
            QCOMPARE(error.description(),
                     QStringLiteral("„%1“ kann nicht geschrieben werden: es ist ein symbolischer Link").arg(batch));
        }
    }
};

QTEST_GUILESS_MAIN(TestReasonText)
#include "test_reason_text.moc"
