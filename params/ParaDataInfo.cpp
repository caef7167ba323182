/*
 * Answers questions about one parameter record from its own fields: option text, translation
 * context and machine mode.
 */
#include "params/ParaDataInfo.h"

#include "params/HardPara.h"
#include "params/ParaOptionLists.h"

QString CParaDataInfo::OptionText(int p_index) const
{
    // With optionCount 3 and optionListSize 2, index 2 is a valid choice but yields an empty text.
    if (!optionList || p_index < 0 || p_index >= qMin(optionCount, optionListSize))
        return QString();
    return optionList[p_index];
}

const char *CParaDataInfo::OptionContext() const
{
    // Compares the array's address, not its texts.
    return optionList == OutputLogicNames ? OutputLogicContext : "QObject";
}

bool CParaDataInfo::TakesPartInMachineMode(int p_machineType, int p_zfConnectType) const
{
    if (flags <= ParaFlagModeBitsFrom)
        return true;
    if (p_machineType == MachineOneChuckThreeAxesAutoFeed)
        return flags & ParaFlagThreeAxesAutoFeed;
    if (p_machineType == MachineOneChuckSixAxes)
        return flags & ParaFlagSixAxes;
    if (p_machineType == MachineOneChuck && p_zfConnectType == 2)
        return flags & ParaFlagOneChuckFollowerTwo;
    return true;
}
