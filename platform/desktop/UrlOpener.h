#pragma once

#include <QDesktopServices>
#include <QString>
#include <QUrl>

// Hands a web address to the desktop's default opener.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QString &address) = 0;
};

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QString &address) override
    {
        return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    }
};
