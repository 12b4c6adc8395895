#pragma once

#include <QString>

// Starts the chosen program when a task falls due. The launch keeps its own
// rules: which paths it can start, and what it does while another process
// holds what it needs.
class ProgramLauncher {
public:
    enum class Outcome {
        Started,
        // Not yet, for a reason that passes by itself: try again next tick.
        TryAgain,
    };

    virtual ~ProgramLauncher() = default;

    // A task that will start `program` begins. Returns empty when the path can
    // be started, otherwise the sentence that says why not.
    virtual QString beginTask(const QString &program) = 0;
    // Throws RuntimeError when the program cannot be started; the task then
    // reports it and tries again next tick.
    virtual Outcome launch(const QString &program) = 0;
};
