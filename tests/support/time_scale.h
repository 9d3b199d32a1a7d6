#pragma once

#include <QtGlobal>

// A test's own time limit in milliseconds, grown by HEXCALC_TIME_SCALE (the
// factor by which an emulator slows everything; 1 without one).
inline int ScaledMs(int ms)
{
    const int scale = qEnvironmentVariableIntValue("HEXCALC_TIME_SCALE");
    return ms * (scale > 0 ? scale : 1);
}
