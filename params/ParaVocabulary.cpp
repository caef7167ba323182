/*
 * Maps a unit code to its row in UnitAltNames and UnitAltFactors; callers must test for -1 before
 * indexing.
 */
#include "params/ParaVocabulary.h"

#include "params/ParaDataInfo.h"

int UnitAltIndex(int p_unitCode)
{
    switch (p_unitCode) {
    case UnitMmPerS:
        return UnitAltSpeed;
    case UnitDegreePerS:
        return UnitAltAngleSpeed;
    case UnitMmPerS2:
        return UnitAltAcceleration;
    case UnitPulsePerDegree:
        return UnitAltAnglePulseEquivalent;
    default:
        return -1;
    }
}
