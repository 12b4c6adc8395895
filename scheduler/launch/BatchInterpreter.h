#pragma once

#include "FileService.h"

#include <QString>

class ProcessStarter;

// The line of the batch file that starts `program`: its path in double
// quotes. On Windows each "%" is doubled, so the interpreter reads the file's
// own name; elsewhere our runner reads the path literally.
QString batchFileLine(const QString &program);

// Asks the system's batch interpreter to run `batchFile` hidden, without
// waiting, through `processes` where the interpreter is our own runner in
// `programFolder`. `heldOpen`, the batch file open and locked, is handed to the run,
// which reads the line from it and keeps it until then. Returns where the
// run reports on the start (RunnerReport.h): a pipe to read until
// its end; empty when the interpreter does not report. Throws RuntimeError
// when the interpreter cannot be started. `program`, the path the file
// holds, names the program in that report.
FileHandle runBatchFileHidden(const QString &batchFile, const FileHandle &heldOpen, const QString &program,
                              ProcessStarter &processes, const QString &programFolder);
