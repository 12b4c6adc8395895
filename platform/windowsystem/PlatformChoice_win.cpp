// Windows has one window system. DISPLAY says nothing here: an X server for
// Windows sets it, and Wine hands it on from the Unix side, while a Windows
// Qt has no xcb platform to go to.

#include "PlatformChoice.h"

namespace platformchoice {

std::vector<char *> arguments(int argc, char **argv)
{
    std::vector<char *> result(argv, argv + argc);
    result.push_back(nullptr);
    return result;
}

}  // namespace platformchoice
