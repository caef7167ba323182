#pragma once

#include "params/ParaDataInfo.h"

// Fill the catalogue tables with their rows, bound to the live blocks.  Called
// once each, in the catalogue's construction order.
void FillManualParaTable(CParaDataInfo *p_table);
void FillLayerParaTable(CParaDataInfo *p_table);
void FillCustomPLCParaTable(CParaDataInfo *p_table);
void FillHardParaTable(CParaDataInfo *p_table);
void FillPLCParaTable(CParaDataInfo *p_table);
