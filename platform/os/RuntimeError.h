#pragma once

#include <QString>
#include <stdexcept>

// A failure of an outside-world service, carrying the description that the
// error boxes show to the user.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString &description)
        : std::runtime_error(description.toStdString()), description_(description)
    {
    }
    const QString &description() const { return description_; }

private:
    QString description_;
};

// A failure that passes by itself: another process holds what is needed for
// now, and trying again a little later may well succeed.
class BusyError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};
