#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// An open file descriptor, closed when the last owner lets it go. Empty
// where the platform has nothing to hold open.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) { }
    FileHandle(FileHandle &&other) noexcept : fd_(other.release()) { }
    FileHandle &operator=(FileHandle &&other) noexcept;
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    ~FileHandle() { close(); }

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    int release();
    void close();

private:
    int fd_ = -1;
};

// Text files and folders the program touches. The files it writes live in
// a folder the user can write: only a regular file of its own is written,
// never through a link, and never by waiting on a special file.
class FileService {
public:
    virtual ~FileService() = default;
    // The folder that holds the program's executable, without a trailing separator.
    virtual QString programFolder() = 0;
    // Creates or truncates `path` and writes each line followed by CR LF in the
    // system's 8-bit encoding; on Windows in the code page cmd.exe reads batch
    // files in. Throws RuntimeError with a description on failure.
    virtual void writeTextFile(const QString &path, const QStringList &lines) = 0;

    // As writeTextFile, under the file's exclusive lock, which other
    // instances of the program honour. Never waits: throws BusyError while
    // another process holds the lock. Returns the file still open and
    // locked: the lock lasts until every copy of the descriptor is closed.
    virtual FileHandle writeLockedTextFile(const QString &path, const QStringList &lines) = 0;

    enum class Rewrite { Done, NotOurs, Busy };
    // Under the file's lock, writes `lines` into `path` only if it holds
    // exactly `expected` now. NotOurs when it holds something else or is gone,
    // Busy when another holds the lock. Throws RuntimeError on failure.
    virtual Rewrite rewriteTextFileIf(const QString &path, const QByteArray &expected,
                                      const QStringList &lines) = 0;

    // True when `path` names an existing ordinary file: not a folder, not
    // hidden, and on Windows not a system file either.
    virtual bool fileExists(const QString &path) = 0;
};

class DiskFileService : public FileService {
public:
    QString programFolder() override;
    void writeTextFile(const QString &path, const QStringList &lines) override;
    FileHandle writeLockedTextFile(const QString &path, const QStringList &lines) override;
    Rewrite rewriteTextFileIf(const QString &path, const QByteArray &expected,
                              const QStringList &lines) override;
    bool fileExists(const QString &path) override;
};

// The bytes writeTextFile puts on disk. Throws RuntimeError, naming the
// character, when a line cannot be written in that encoding.
QByteArray encodeTextLines(const QStringList &lines);
