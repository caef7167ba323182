#pragma once

#include <QString>

#include <array>

class CVirtualMachine;

// A PLC command: the code an item of the card's FIFO carries, at which the
// card halts and the machine runs the step list the command's builder makes.
// The process commands are the item types 4 to 12 (the code is the type);
// the work-part commands travel as items of type 13 whose value is the code.
struct PLCCommandEntry
{
    using Builder = void (CVirtualMachine::*)();

    int code;
    QString name;
    QString label; // source text, translated where it is shown (QObject::tr)
    // The member that builds the command's step list.
    Builder builder;
};

enum { PLCProcessCommandCount = 9, PLCWorkPartCommandCount = 8 };

extern const std::array<PLCCommandEntry, PLCProcessCommandCount> PLCProcessCommandTable;
extern const std::array<PLCCommandEntry, PLCWorkPartCommandCount> PLCWorkPartCommandTable;

// The row of a halt: a process command by its code, a work-part command
// (code 13) by its value; null for any other.
const PLCCommandEntry *FindPLCCommand(int p_code, int p_value);
