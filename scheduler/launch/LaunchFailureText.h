#pragma once

// The launch's helpers (the batch runner on Linux, Win32Batch on Windows)
// are plain C++ and say why a start failed in English sentences. Those the
// program knows are shown in the user's language.

#include <QString>

#include <functional>
#include <span>

struct FailureSentence
{
    const char *context;
    const char *english;  // "%1" the file named, "%2" (if any) the reason
};

// `said` in the user's language when it is one of `sentences`, with its
// reason passed through `reason`; otherwise `said` as it is.
QString failureInUsersLanguage(const QString &said, std::span<const FailureSentence> sentences,
                               const std::function<QString(const QString &)> &reason);
