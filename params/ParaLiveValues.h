#pragma once

#include "params/HardPara.h"
#include "params/LayerPara.h"
#include "params/ParaDataInfo.h"
#include "params/SysPara.h"

#include <QString>

// Lookup of parameters by GUID and access to the live value blocks, with the
// values derived from other values and the small conversions that read them.

// Fill the GUID index: the Manual and CustomPLC tables first, then the Hard,
// Layer and PLC tables.  A GUID met a second time keeps its first index.
// BuildHardParaIndex also binds the seven per-layer copies of the layer table
// and starts the per-axis run-time arrays of the hardware block.
void BuildManualParaIndex();
void BuildHardParaIndex();

// Index of the GUID within its own table, -1 when no table holds it.
int GetParaIndex(const QString &p_guid);

// The derived jerks ("Software.Acc Ratio" times each acceleration), computed
// where their sources are stored: by the parameter store after it stores
// values, under the value lock, and by code that sets accelerations itself.
void DeriveParaValues();

// The machine block.  Reading it only reads: any thread may call it.
CSysPara *GetSysPara();
// The same block, under the name its first callers used.
CSysPara *GetRawSysPara();
CSysParaExt *GetSysParaExt();
CHardPara *GetHardPara();

// Display factor and unit text of a unit code.  The codes 11 (mm/s), 12 (°/s),
// 13 (mm/s2) and 6 (pulse/°) follow the machine's unit choices; every other
// code has factor 1 and its own text (empty for a code outside the list).
// Shown value = stored value x factor.
double UnitFactor(int p_unitCode);
QString UnitLabel(int p_unitCode);

// Block of layer 0..6; GetLayerPara gives layer 0 for any other number,
// GetLayerParaOrNull null.
CLayerPara *GetLayerPara(int p_layer);
CLayerPara *GetLayerParaOrNull(int p_layer);
// First entry of the copy of the layer table bound to layer 0..6, else null.
CParaDataInfo *GetLayerParaTableOf(int p_layer);

// Output port of gas slot 0..5 (Air, O2, N2, High Air, High O2, High N2).
int GetGasDOPort(int p_gas);
// Power output port and analog output index of proportional valve 0..2.
int GetValvePowerDOPort(int p_valve);
int GetValveDAIndex(int p_valve);

// Full-scale voltage of an analog range option: 0 "0-5V", 1 "0-10V", 2 "0-4V".
double GetDARangeVolts(int p_rangeOption);
// Output voltage of proportional valve output 0..5 for a pressure; 0 V for a
// slot without a positive maximum pressure.
double AnalogVoltageFromValue(int p_slot, double p_value);
// Output voltage of the general analog output for a percentage.
double AnalogVoltageFromPercent(int p_percent);
