#pragma once

#include <QString>
#include <QStringList>

// Text files and folders the program touches.
class FileService {
public:
    virtual ~FileService() = default;
    // The folder that holds the program's executable, without a trailing separator.
    virtual QString programFolder() = 0;
    // Creates or truncates `path` and writes each line followed by CR LF in the
    // system's 8-bit encoding. Throws RuntimeError with a description on failure.
    virtual void writeTextFile(const QString &path, const QStringList &lines) = 0;
    // True when `path` names an existing ordinary file (not a folder, not hidden).
    virtual bool fileExists(const QString &path) = 0;
};

class DiskFileService : public FileService {
public:
    QString programFolder() override;
    void writeTextFile(const QString &path, const QStringList &lines) override;
    bool fileExists(const QString &path) override;
};

// The bytes writeTextFile puts on disk.
QByteArray encodeTextLines(const QStringList &lines);
