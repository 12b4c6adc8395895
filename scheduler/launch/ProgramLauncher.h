#pragma once

#include <QString>

// Starts the chosen program at the end of a countdown. Throws RuntimeError
// when it cannot; the countdown then reports it and tries again.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual void launch(const QString &program) = 0;
};
