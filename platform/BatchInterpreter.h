#pragma once

#include <QString>

// Asks the system's batch interpreter to run `batchFile` hidden, without
// waiting. Throws RuntimeError when the interpreter cannot be started.
void runBatchFileHidden(const QString &batchFile);
