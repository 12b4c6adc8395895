#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The icon at the sizes desktop menus and panels ask for. Each is drawn at
// its own size: from 48 px up the window icon's design, below that a plainer
// stopwatch with whole-pixel lines that stays legible at 16 px.
namespace MenuIcons {

inline const QList<int> kSizes{16, 22, 24, 32, 48, 64, 128, 256};

QImage draw(int size);

// Writes hicolor/<size>x<size>/apps/orvik-task-scheduler.png for every size
// under `assetsFolder`. False, with the reason on stderr, when one fails.
bool writeAll(const QString &assetsFolder);

}  // namespace MenuIcons
