/*
 * Makes the machine's record types known to Qt's meta-type system by name.
 */
#include "vm/VMMetaTypes.h"

#include "devices/CAxisPulse.h"
#include "devices/SeekWeldSeamInfo.h"
#include "geometry/AxisCoord.h"
#include "vm/AllAxisDistanceJogInfo.h"

void RegisterVMMetaTypes()
{
    // The initialiser runs on the first call only, and a second thread calling meanwhile waits
    // until it is done.
    static const bool registered = [] {
        qRegisterMetaType<CIOInfo>("CIOInfo");
        qRegisterMetaType<CAxisPulse>("CAxisPulse");
        qRegisterMetaType<AllAxisDistanceJogInfo>("AllAxisDistanceJogInfo");
        qRegisterMetaType<SeekWeldSeamInfo>("SeekWeldSeamInfo");
        qRegisterMetaType<CAxisCoord>("CAxisCoord");
        return true;
    }();
    (void)registered;
}
