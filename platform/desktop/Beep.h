/*
 * An interface for sounding a beep, with one implementation that uses Qt's application beep.
 */
#pragma once

#include <QApplication>

class BeepService {
public:
    virtual ~BeepService() = default;
    virtual void beep() = 0;
};

class QtBeep : public BeepService {
public:
    void beep() override { QApplication::beep(); }
};
