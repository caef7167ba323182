#pragma once

#include <QString>

// The option texts of the PLC steps' "DO Port" and "DI Port" parameters: the
// 16 outputs and inputs of the motion card, each named by its number followed
// by the machine functions the Hard parameters assign to it ("3 Air/Dust
// Extraction DO"; a free port reads just "7").  Both PLC dialogs rebuild the
// names when they are made, so a dialog shows the assignments of its opening.

// Rebuilds OutputPortNames and InputPortNames from the live Hard parameters.
void BuildIoFunctionNames();

// Adds a function's label to port p_port (1 to 16) of the output or input names.
void AppendOutputName(int p_port, const QString &p_label);
void AppendInputName(int p_port, const QString &p_label);
