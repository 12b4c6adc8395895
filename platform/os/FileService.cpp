#include "FileService.h"

#include <QCoreApplication>

// The OS side of the files is in FileService_unix.cpp and FileService_win.cpp.

FileHandle &FileHandle::operator=(FileHandle &&other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

int FileHandle::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

QString DiskFileService::programFolder()
{
    return QCoreApplication::applicationDirPath();
}
