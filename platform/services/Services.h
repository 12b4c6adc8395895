#pragma once

#include "Beep.h"
#include "Clock.h"
#include "FileDialog.h"
#include "FileService.h"
#include "MessageBox.h"
#include "ProcessStarter.h"
#include "ProgramEnd.h"
#include "Registry.h"
#include "UrlOpener.h"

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
