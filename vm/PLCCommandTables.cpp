/*
 * Holds two fixed tables that tie a PLC command code to its name, label and the CVirtualMachine
 * member that builds its steps, and finds a row by code. FindPLCCommand picks the table from the
 * item type and scans it; the caller gets a pointer into the table, and nothing here runs the
 * builder. The rows hold QString, so they are filled during start-up and must not be looked up
 * from another file's static initialisers.
 */
#include "vm/PLCCommandTables.h"

#include "nc/InterpItem.h"
#include "vm/CVirtualMachine.h"

#include <QObject>

// The builders are the machine's PLC sequences.
const std::array<PLCCommandEntry, PLCProcessCommandCount> PLCProcessCommandTable = {{
    {CInterpItem::PlcStandardCut, "StandardCut", QT_TRANSLATE_NOOP("QObject", "Standard Cut"), &CVirtualMachine::plcProcessCut},
    {CInterpItem::PlcPierce, "Pierce", QT_TRANSLATE_NOOP("QObject", "Pierce"), &CVirtualMachine::plcProcessPierce},
    {CInterpItem::PlcStandardClose, "StandardClose", QT_TRANSLATE_NOOP("QObject", "Standard Close"), &CVirtualMachine::plcProcessStdClose},
    {CInterpItem::PlcFindFollowPos, "FindFollowPos", QT_TRANSLATE_NOOP("QObject", "Find Follow Position"), &CVirtualMachine::plcProcessFindFollowPos},
    {CInterpItem::PlcFindAdjustZPos, "FindAdjustZPos", QT_TRANSLATE_NOOP("QObject", "Find Adjust Z Position"),
     &CVirtualMachine::plcProcessFindAdjustZPos},
    {CInterpItem::PlcZMoveToSafePos, "ZMoveToSafePos", QT_TRANSLATE_NOOP("QObject", "Z Move To Safe Position"),
     &CVirtualMachine::plcProcessZMoveToSafePos},
    {CInterpItem::PlcResumeInterp, "ResumeInterp", QT_TRANSLATE_NOOP("QObject", "Resume Interp"), &CVirtualMachine::plcProcessResumeInterp},
    {CInterpItem::PlcEdgeCut, "EdgeCut", QT_TRANSLATE_NOOP("QObject", "Edge Cut"), &CVirtualMachine::plcProcessEdgeCut},
    {CInterpItem::PlcZeroTailModeStart, "ZeroTailModeStart", QT_TRANSLATE_NOOP("QObject", "Zero Tail Mode Start"),
     &CVirtualMachine::plcProcessZeroTailModeStart},
}};

// A table of its own, since codes 4 to 7 here are also process codes. A new row needs
// PLCWorkPartCommandCount raised with it: too many rows do not compile, and a count too high
// leaves a blank row with code 0 and a null builder.
const std::array<PLCCommandEntry, PLCWorkPartCommandCount> PLCWorkPartCommandTable = {{
    {0, "StandardEnd", QT_TRANSLATE_NOOP("QObject", "Standard End"), &CVirtualMachine::plcProcessStdEnd},
    {1, "FeedInit", QT_TRANSLATE_NOOP("QObject", "Feed Init"), &CVirtualMachine::plcWorkPartFeedInit},
    {2, "FeedTube", QT_TRANSLATE_NOOP("QObject", "Feed Tube"), &CVirtualMachine::plcWorkPartFeedTube},
    {3, "TubeCutForward", QT_TRANSLATE_NOOP("QObject", "Tube Cut Forward"), &CVirtualMachine::plcWorkPartTubeCutForward},
    {4, "TailAxisChange", QT_TRANSLATE_NOOP("QObject", "Tail Axis Change"), &CVirtualMachine::plcWorkPartTailAxisChange},
    {5, "NormalAxisChange", QT_TRANSLATE_NOOP("QObject", "Normal Axis Change"), &CVirtualMachine::plcWorkPartNormalAxisChange},
    {6, "TubeFlipActionStart", QT_TRANSLATE_NOOP("QObject", "Tube Flip Action Start"), &CVirtualMachine::plcWorkPartTubeFlipActionStart},
    {7, "TubeFlipActionEnd", QT_TRANSLATE_NOOP("QObject", "Tube Flip Action End"), &CVirtualMachine::plcWorkPartTubeFlipActionEnd},
}};

const PLCCommandEntry *FindPLCCommand(int p_code, int p_value)
{
    const bool workPart = p_code == CInterpItem::WorkPartPlc;
    // For a work-part item the type only selects the table and the value is searched: type 13 with
    // value 5 gives NormalAxisChange, while type 5 is searched as a process command and its value
    // is ignored.
    const int code = workPart ? p_value : p_code;
    // Generic because the two arrays differ in size and so in type.
    const auto find = [code](const auto &p_table) -> const PLCCommandEntry * {
        for (const PLCCommandEntry &entry : p_table)
            if (entry.code == code)
                return &entry;
        return nullptr;
    };
    return workPart ? find(PLCWorkPartCommandTable) : find(PLCProcessCommandTable);
}
