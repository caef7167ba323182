#include "app/Main.h"
#include "params/Upper.h"
