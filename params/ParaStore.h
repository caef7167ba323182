#pragma once

#include "params/ParaDataInfo.h"

#include <QString>

// The parameter store: the live values of the five parameter tables in INI
// files, one key per entry (its GUID) with the value as text.  Every file
// exists twice: the working copy in the per-user folder and the installed copy
// in "Config" beside the program, read when the user copy fails to read or
// leaves the table's sentinel entry at its default.  A save writes the user
// copy and, only when that succeeded, the installed copy.
//
// Entries whose flags name another machine variant, entries without a value
// location and entries whose type has no text form are neither read nor
// written.

// Writes entries 0..lastIndex and flushes the file.  False, writing nothing,
// for a negative last index; false when the file could not be written.
bool WriteParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath);
// Reads entries 0..lastIndex, an absent key giving the entry's default.  False,
// reading nothing, for a negative last index; a missing file reads as empty.
bool ReadParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath);
// Whether the INI file holds the entry's GUID among its keys.
bool IsParaInIniFile(const CParaDataInfo *p_entry, int p_ignored, const QString &p_iniPath);
// Reads a table from a file chosen by the operator, refusing (false, reading
// nothing) a file that does not hold the table's first GUID.
bool ImportParaTable(const CParaDataInfo *p_table, int p_lastIndex, const QString &p_iniPath);

// Load with fallback to the installed copy, then rebuild the parsed values.
void LoadManualParams();
void LoadHardParams();
void LoadLayerParams(int p_layer);
void LoadAllLayerParams();
void LoadPLCParams();
void LoadCustomPLCParams();

// Save to the user copy and mirror to the installed copy.  False when the user
// copy could not be written (the installed copy is then left alone) or the
// installed copy could not be written; the operator is told of the failure.
bool SaveManualParams();
bool SaveHardParams();
bool SaveLayerParams(int p_layer);
bool SaveAllLayerParams();
bool SavePLCParams();
bool SaveCustomPLCParams();

const CParaDataInfo *GetManualParaTable();
const CParaDataInfo *GetHardParaTable();
const CParaDataInfo *GetLayerParaTable();
const CParaDataInfo *GetPLCParaTable();
const CParaDataInfo *GetCustomPLCParaTable();
int GetManualParaCount();
int GetHardParaCount();
int GetLayerParaCount();
int GetPLCParaCount();
int GetCustomPLCParaCount();

// Whether a table's sentinel still holds its default: a double sentinel within
// 1e-4 of its default, a bool sentinel false.
bool IsManualParaUnset();
bool IsHardParaUnset();
bool IsLayerParaUnset(int p_layer);
bool IsPLCParaUnset();
bool IsCustomPLCParaUnset();

// Hooks called when a process or simulation starts, when the layer dialog
// opens and when the remote interface saves the device configuration.
void ParaNoOp1();
void ParaNoOp2();
void ParaNoOp3();
