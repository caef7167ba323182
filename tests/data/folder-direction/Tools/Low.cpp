#include "params/Upper.h"
