#include "Tools/Low.h"
#include "platform/Base.h"
