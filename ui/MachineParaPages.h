#pragma once

#include "ParaGroupInfo.h"

#include <vector>

// The pages of machine parameters that a machine of that type offers, in the
// order the machine parameter dialog lists them: each a range of the
// hardware table between two parameters, under a group.  The one-chuck
// machine (type 0) whose height follower is connected as kind 2 has its own
// smaller list; a type outside 0 to 6 has no page.  A parameter that no
// table holds gives index -1, and its page shows nothing.
std::vector<CParaGroupInfo> MachineParaPages(int p_machineType, int p_zfConnectType);
