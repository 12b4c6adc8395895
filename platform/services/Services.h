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

// The outside world as the windows see it: made once by main and handed down
// to each window and behaviour that needs a part of it. Tests hand in doubles.
struct Services {
    MessageBoxService &messageBox;
    BeepService &beep;
    FileService &files;
    ProcessStarter &processes;
    UrlOpener &urls;
    FileDialogService &fileDialog;
    ProgramEnd &programEnd;
    Registry &registry;
    Clock &clock;
};
