/*
 * Reads the code words from the system configuration at each call, with a separate default for
 * each key.
 */
#include "FollowerCodes.h"

#include "params/FlatConfig.h"

namespace {

int readCode(const char *p_key, int p_default)
{
    bool ok = false;
    // ok tells a stored 0, which is kept, from a value that does not convert and also yields 0.
    const int value = ReadSysConfig(QLatin1String(p_key), p_default).toInt(&ok);
    return ok ? value : p_default;
}

} // namespace

CFollowerCodes ReadFollowerCodes()
{
    CFollowerCodes codes;
    codes.commandGuard = readCode("ZF_CommandGuardCode", 0x5AA50001);
    codes.save = readCode("ZF_SaveCode", 0x5AA50002);
    codes.restart = readCode("ZF_RestartCode", 0x5AA50003);
    codes.factoryReset = readCode("ZF_FactoryResetCode", 0x5AA50004);
    return codes;
}

CAutoFocusCodes ReadAutoFocusCodes()
{
    CAutoFocusCodes codes;
    // The head has keys of its own, so its codes can be set apart from the follower's.
    codes.save = readCode("AF_SaveCode", 0x5AA50002);
    codes.restart = readCode("AF_RestartCode", 0x5AA50003);
    return codes;
}

int ReadExtensionCardSetupCommand()
{
    return readCode("EC_AxisSetupCommand", 0x5AA50010);
}
