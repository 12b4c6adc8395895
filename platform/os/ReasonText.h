#pragma once

// Why a file or a start failed, in the user's language. The system's own
// text (strerror) follows the C library's locale, which is often not the
// language the program speaks (LANGUAGE=de with LANG=C.UTF-8), and the
// plain-C++ parts (RegularFile, the batch runner) write English. The reasons
// a user can meet are translated here; any other stays as the system says it.

#include <QString>

#include <string>

// The reason for the system error `error` (an errno value).
QString systemErrorText(int error);

// A reason as the plain-C++ parts write it, in English: one of their own
// ("it is a symbolic link") or the system's English text for an errno.
QString reasonText(const std::string &english);
QString reasonText(const QString &english);
