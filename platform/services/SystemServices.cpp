#include "SystemServices.h"

#include "SystemRegistry.h"

// clang-format off
SystemServices::SystemServices()
    : registry_(makeSystemRegistry()),
      services_ {messageBox_, beep_, files_, processes_, urls_, fileDialog_, programEnd_, *registry_, clock_}
{
}
// clang-format on

SystemServices::~SystemServices() = default;
