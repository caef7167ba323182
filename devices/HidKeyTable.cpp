/*
 * Maps the remote's key words to command names and display texts. Both tables are constant data; a
 * key word is looked up by a linear search, and the row found supplies the command, the mode and
 * the text. Texts are stored untranslated and pass through one shared helper when asked for, so
 * they follow the translators installed at that moment.
 */
#include "HidKeyTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

// The row count must equal HidKeyCount: a surplus row does not compile, while a missing one leaves
// a zero-filled entry whose null text would be dereferenced by Text(). Combinations have rows of
// their own, with the function key's bit already included: BreakPt is 0x00200000 + 0x00002000 =
// 0x00202000. JoystickCustomFn is also such a sum, HVTGoOrigin's 0x00400000 plus that bit, yet its
// mode is 0. A word with bit 31 set needs the cast from unsigned, as braces refuse the narrowing.
const HidKeyEntry HidKeyTable[HidKeyCount] = {
    {0x00000000, "HidJogStop", 0, ""},
    {0x00000008, "Start", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Start")},
    {0x00000800, "Pause", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Pause")},
    {0x00080000, "DryCut", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Dry Cut")},
    {0x08000000, "Stop", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Stop")},
    {0x00000010, "Gas", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Gas")},
    {0x00001000, "ZFollow", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid ZF Follow")},
    {0x00100000, "LaserGate", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Laser Gate")},
    {0x10000000, "Laser", 3, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Laser On")},
    {0x00000020, "ReturnDockPt", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Return Dock Pt")},
    {0x20000000, "EStop", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Emergency Stop")},
    {0x00004000, "Backward", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Back")},
    {0x00400000, "HVTGoOrigin", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid ZF Go Origin")},
    {0x00600000, "JoystickCustomFn", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Custom Fn")},
    {0x40000000, "Forward", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Forward")},
    {0x00000004, "APlus", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid A Plus")},
    {0x00000400, "YPlus", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Y Plus")},
    {0x00040000, "ZPlus", 2, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Z Plus")},
    {0x04000000, "Border", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Border")},
    {0x00000002, "XSub", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid X Sub")},
    {0x00020000, "XPlus", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid X Plus")},
    {0x00000001, "ASub", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid A Sub")},
    {0x00000100, "YSub", 1, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Y Sub")},
    {0x00010000, "ZSub", 2, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Z Sub")},
    {0x00800000, "RedLight", 0, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Red Light")},
    {0x00202000, "BreakPt", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Break Point")},
    {int(0x80200000u), "ReturnRotateCenterEx", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Return Center Point")},
    {0x00208000, "SeekCenter", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Seek Center")},
    {0x00200040, "ZCalib", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid ZF Calib")},
    {0x00200080, "MidChuckSwitch", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Middle Chuck Clamp/Loose")},
    {0x00200200, "MainChuckSwitch", 4, QT_TRANSLATE_NOOP("CSysRemoter", "Hid Main Chuck Clamp/Loose")},
};

// The same rule binds these rows to JoystickFnCount.
const JoystickFnEntry JoystickFnTable[JoystickFnCount] = {
    {QT_TRANSLATE_NOOP("CSysRemoter", "Disabled"), ""},
    {QT_TRANSLATE_NOOP("CSysRemoter", "Tail Chuck Clamp/Loose"), "TailChuckSwitch"},
    {QT_TRANSLATE_NOOP("CSysRemoter", "Holder 1 Up/Down"), "Holder1Switch"},
    {QT_TRANSLATE_NOOP("CSysRemoter", "Holder 2 Up/Down"), "Holder2Switch"},
    {QT_TRANSLATE_NOOP("CSysRemoter", "Holder 3 Up/Down"), "Holder3Switch"},
    {QT_TRANSLATE_NOOP("CSysRemoter", "All Holders Up/Down"), "AllHolderSwitch"},
};

// The context must stay the one named in the tables' QT_TRANSLATE_NOOP marks, or the lookup finds
// no translation and returns the source text.
static QString translated(const char *p_text)
{
    return *p_text ? QCoreApplication::translate("CSysRemoter", p_text) : QString();
}

QString HidKeyEntry::Text() const
{
    return translated(text);
}

QString JoystickFnEntry::Text() const
{
    return translated(text);
}

const HidKeyEntry *FindHidKey(int p_keyWord)
{
    const HidKeyEntry *end = std::end(HidKeyTable);
    // The whole word must match, not single bits: Start and Stop together give 0x08000008, which
    // has no row. A modifier flag left in, as in 0x01000008, misses Start in the same way. If two
    // rows shared a word, the first would win.
    const HidKeyEntry *found = std::find_if(std::begin(HidKeyTable), end,
                                            [&](const HidKeyEntry &p_entry) { return p_entry.keyWord == p_keyWord; });
    return found == end ? nullptr : found;
}
