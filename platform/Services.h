#pragma once

#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/FileService.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramEnd.h"
#include "platform/Registry.h"
#include "platform/UrlOpener.h"

// The outside world as the windows see it. Each member points at the real
// implementation unless a test has put a double in its place.
struct Services {
    MessageBoxService *messageBox;
    BeepService *beep;
    FileService *files;
    ProcessStarter *processes;
    UrlOpener *urls;
    FileDialogService *fileDialog;
    ProgramEnd *programEnd;
    Registry *registry;
    Clock *clock;
};

Services &services();

// Puts the real implementations back.
void resetServices();
