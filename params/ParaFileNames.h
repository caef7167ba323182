#pragma once

// File names of the parameter tables, each below its "Hard" or "Layer" folder.
constexpr const char *ManualParaFileName = "/ParaManual.ini";
constexpr const char *HardParaFileName = "/ParaHard.ini";
constexpr const char *PLCParaFileName = "/ParaPLC.ini";
constexpr const char *CustomPLCParaFileName = "/ParaCustomPLC.ini";
// Followed by the layer number in decimal and ".ini".
constexpr const char *LayerParaFilePrefix = "/ParaLayer";
