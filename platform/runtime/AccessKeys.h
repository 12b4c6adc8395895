#pragma once

#include <QString>

// Captions mark an access key with "&" before its letter; "&&" stands for one "&".

// The caption as shown or spoken: without its marks, "&&" as one "&".
QString withoutAccessKeys(const QString &caption);

// Whether the caption marks an access key at all.
bool hasAccessKey(const QString &caption);
