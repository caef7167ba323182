#include "vm/PLCCommandTables.h"

#include "nc/InterpItem.h"

#include <QObject>

// The builders are the machine's PLC sequences; they bind their slots.
const std::array<PLCCommandEntry, PLCProcessCommandCount> PLCProcessCommandTable = {{
    {CInterpItem::PlcStandardCut, "StandardCut", QT_TRANSLATE_NOOP("QObject", "Standard Cut"), nullptr},
    {CInterpItem::PlcPierce, "Pierce", QT_TRANSLATE_NOOP("QObject", "Pierce"), nullptr},
    {CInterpItem::PlcStandardClose, "StandardClose", QT_TRANSLATE_NOOP("QObject", "Standard Close"), nullptr},
    {CInterpItem::PlcFindFollowPos, "FindFollowPos", QT_TRANSLATE_NOOP("QObject", "Find Follow Position"), nullptr},
    {CInterpItem::PlcFindAdjustZPos, "FindAdjustZPos", QT_TRANSLATE_NOOP("QObject", "Find Adjust Z Position"),
     nullptr},
    {CInterpItem::PlcZMoveToSafePos, "ZMoveToSafePos", QT_TRANSLATE_NOOP("QObject", "Z Move To Safe Position"),
     nullptr},
    {CInterpItem::PlcResumeInterp, "ResumeInterp", QT_TRANSLATE_NOOP("QObject", "Resume Interp"), nullptr},
    {CInterpItem::PlcEdgeCut, "EdgeCut", QT_TRANSLATE_NOOP("QObject", "Edge Cut"), nullptr},
    {CInterpItem::PlcZeroTailModeStart, "ZeroTailModeStart", QT_TRANSLATE_NOOP("QObject", "Zero Tail Mode Start"),
     nullptr},
}};

const std::array<PLCCommandEntry, PLCWorkPartCommandCount> PLCWorkPartCommandTable = {{
    {0, "StandardEnd", QT_TRANSLATE_NOOP("QObject", "Standard End"), nullptr},
    {1, "FeedInit", QT_TRANSLATE_NOOP("QObject", "Feed Init"), nullptr},
    {2, "FeedTube", QT_TRANSLATE_NOOP("QObject", "Feed Tube"), nullptr},
    {3, "TubeCutForward", QT_TRANSLATE_NOOP("QObject", "Tube Cut Forward"), nullptr},
    {4, "TailAxisChange", QT_TRANSLATE_NOOP("QObject", "Tail Axis Change"), nullptr},
    {5, "NormalAxisChange", QT_TRANSLATE_NOOP("QObject", "Normal Axis Change"), nullptr},
    {6, "TubeFlipActionStart", QT_TRANSLATE_NOOP("QObject", "Tube Flip Action Start"), nullptr},
    {7, "TubeFlipActionEnd", QT_TRANSLATE_NOOP("QObject", "Tube Flip Action End"), nullptr},
}};

const PLCCommandEntry *FindPLCCommand(int p_code, int p_value)
{
    const bool workPart = p_code == CInterpItem::WorkPartPlc;
    const int code = workPart ? p_value : p_code;
    const auto find = [code](const auto &p_table) -> const PLCCommandEntry * {
        for (const PLCCommandEntry &entry : p_table)
            if (entry.code == code)
                return &entry;
        return nullptr;
    };
    return workPart ? find(PLCWorkPartCommandTable) : find(PLCProcessCommandTable);
}
