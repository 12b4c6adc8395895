#pragma once

// --help and --version are answered on standard output before any window
// system is opened, so that they work without a display; every other command
// line goes to QApplication as it is.
namespace commandline {

// Whether the arguments ask for the usage or the version.
bool asksForInformation(int argc, char **argv);

// Prints the usage or the version, or the error in the command line, and
// returns the exit status. Needs the application's name and version set.
int answerInformation(int argc, char **argv);

}  // namespace commandline
