#include "BatchFolder.h"

unsigned BatchFolder::currentUser()
{
    return 0;
}

// Every copy of the program keeps the file beside itself here.
QString BatchFolder::choose(const Places &places)
{
    return places.programFolder;
}

bool BatchFolder::canWrite(const QString &)
{
    return true;
}
