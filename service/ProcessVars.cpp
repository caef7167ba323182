/*
 * Defines the one shared instance, starting at angle 0.0 and flag false.
 */
#include "service/ProcessVars.h"

ProcessVars g_processVars;
