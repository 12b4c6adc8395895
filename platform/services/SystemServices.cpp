#include "SystemServices.h"

#include "SystemRegistry.h"

SystemServices::SystemServices()
    : registry_(makeSystemRegistry()),
      services_ {messageBox_, beep_, files_, processes_, urls_, fileDialog_, programEnd_, *registry_, clock_}
{
}

SystemServices::~SystemServices() = default;
