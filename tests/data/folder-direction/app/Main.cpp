#include "params/Upper.h"
#include "Tools/Low.h"
#include "vm/Machine.h"
#include <QString>
