#pragma once

#include <QtGlobal>

// The device pixel ratio a test run expects, as CTest sets it for the runs
// at other scales (HEXCALC_EXPECTED_SCALE); 1 otherwise.
inline double ExpectedScale()
{
    return qEnvironmentVariableIsSet("HEXCALC_EXPECTED_SCALE")
               ? qEnvironmentVariable("HEXCALC_EXPECTED_SCALE").toDouble()
               : 1.0;
}
