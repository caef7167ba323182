#pragma once

// Rebuild the parsed forms of the live values from their texts.  The store
// runs them after loading and saving; the parsed members are replaced under
// ParaValueLock so that readers on other threads copy whole values.

// Pulses per unit of the axes visible in the current machine mode.
void ComputePulseEquivalents();

// The five I/O tables of the hardware block, each from its list text.  Row i of
// the text fills slot i when it has the list's field count; other slots keep
// their contents, and rows beyond the table are dropped.
void ParseIndicatorList();
void ParseCustomDOList();
void ParseCustomActionList();
void ParseCustomWarningList();
void ParseCustomInfoList();
void ParseAllListParams();

// The step lists of the four PLC sequences and the custom PLC groups.
void ParsePLCSequences();
// The same, under the name the PLC dialogs use.
inline void ParsePLCPrograms()
{
    ParsePLCSequences();
}
// False when the group text is neither blank nor a JSON array: no group is
// read from it.
bool ParseCustomPLCGroups();

// Both curves of layer 0..6 from their texts.
void ParseLayerCurves(int p_layer);
