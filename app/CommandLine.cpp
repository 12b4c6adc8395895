#include "CommandLine.h"

#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <vector>

namespace commandline {

namespace {

const QStringList kInformationOptions {QStringLiteral("-h"), QStringLiteral("--help"),
                                       QStringLiteral("-?"), QStringLiteral("--help-all"),
                                       QStringLiteral("-v"), QStringLiteral("--version")};

}  // namespace

bool asksForInformation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (kInformationOptions.contains(QString::fromLocal8Bit(argv[i])))
            return true;
    return false;
}

int answerInformation(int argc, char **argv)
{
    // The usage line names the command as typed on PATH, not the folder the
    // launcher led to.
    QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    std::vector<char *> args(argv, argv + argc);
    args[0] = name.data();
    args.push_back(nullptr);
    QCoreApplication app(argc, args.data());
    translations::install(&app, QLocale::system().uiLanguages());
    QCommandLineParser parser;
    // Qt's own options are single-dash words, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString description =
            QCoreApplication::translate("CommandLine",
                                        "Shows a message or starts a program after a countdown.")
            + u'\n'
            //: Keep "LANGUAGE=de" as it is: it is the command to type.
            + QCoreApplication::translate(
                      "CommandLine",
                      "The language follows the desktop's; to start it in another one, set LANGUAGE: "
                      "LANGUAGE=de %1")
                      .arg(QString::fromLocal8Bit(name));
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
            {QStringLiteral("platform"),
             //: Help of the -platform option; keep <name>, xcb, X11 and wayland as they are.
             QCoreApplication::translate("CommandLine",
                                         "Runs on the Qt platform plugin <name>: xcb (X11) or wayland. "
                                         "Without it the program runs as an X client whenever an X "
                                         "display is at hand."),
             QStringLiteral("name")});
    // Prints the usage, the version or the error and ends the program.
    parser.process(app);
    return 0;
}

}  // namespace commandline
