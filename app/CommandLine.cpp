#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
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
    QCommandLineParser parser;
    // Qt's own options are single-dash words, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
            QStringLiteral("Shows a message or starts a program after a countdown."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("platform"),
                      QStringLiteral("Runs on the Qt platform plugin <name>: xcb (X11) or wayland. "
                                     "Without it the program runs as an X client whenever an X "
                                     "display is at hand."),
                      QStringLiteral("name")});
    // Prints the usage, the version or the error and ends the program.
    parser.process(app);
    return 0;
}

}  // namespace commandline
