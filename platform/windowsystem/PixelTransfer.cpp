#include "PixelTransfer.h"

#include <QtGlobal>

namespace {

// Qt's X11 platform skips the shared-memory extension when this is set.
const char kNoSharedImages[] = "QT_XCB_NO_MITSHM";

}  // namespace

PixelsThroughConnection::PixelsThroughConnection()
{
    if (!qEnvironmentVariableIsSet(kNoSharedImages))
        set_ = qputenv(kNoSharedImages, QByteArrayLiteral("1"));
}

PixelsThroughConnection::~PixelsThroughConnection()
{
    connected();
}

void PixelsThroughConnection::connected()
{
    if (set_)
        qunsetenv(kNoSharedImages);
    set_ = false;
}
