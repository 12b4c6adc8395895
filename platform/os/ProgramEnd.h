#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the program at once: no window's own close handler runs afterwards and
// no timer ticks again.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

class ProcessExit : public ProgramEnd {
public:
    void end() override
    {
        std::fflush(nullptr);
        std::_Exit(0);
    }
};
