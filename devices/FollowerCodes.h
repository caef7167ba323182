#pragma once

// The codes the machine procedures write to the follower's code register: the
// guard that must precede a command written together with it, and the codes
// that save its parameters, restart it and reset it to factory settings.
// Follower and program must agree on them, so they are settings of
// "SysConfig.ini" ("ZF_CommandGuardCode", "ZF_SaveCode", "ZF_RestartCode",
// "ZF_FactoryResetCode") with the values the follower firmware expects as
// defaults.
struct CFollowerCodes
{
    int commandGuard;
    int save;
    int restart;
    int factoryReset;
};

CFollowerCodes ReadFollowerCodes();

// The same for the auto-focus head ("AF_SaveCode", "AF_RestartCode", the
// follower's defaults), and the command that makes the extension card take
// an axis's new settings ("EC_AxisSetupCommand").
struct CAutoFocusCodes
{
    int save;
    int restart;
};

CAutoFocusCodes ReadAutoFocusCodes();
int ReadExtensionCardSetupCommand();
