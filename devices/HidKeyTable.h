#pragma once

#include <QString>

// The keys of the hand-held remote: each pressed-key word of its reports names
// a command of the command hub, which invokes it by name.
//
// Modes: 0 a plain command, 1 a jog of X, Y or A, 2 a jog of Z, 3 the laser,
// 4 a key pressed together with the function key (bit HidFunctionKeyBit).
struct HidKeyEntry
{
    int keyWord;
    const char *command;
    int mode;
    const char *text; // untranslated; see Text()

    QString Text() const;
};

constexpr int HidKeyCount = 31;
constexpr int HidFunctionKeyBit = 0x00200000;
// Bits 24 and 25 of a key word are modifier flags that travel with the keys.
constexpr int HidModifierMask = 0x03000000;
// X Sub and X Plus together: the pairing combination ("LEFT and RIGHT").
constexpr int HidMatchKeyWord = 0x00020002;

extern const HidKeyEntry HidKeyTable[HidKeyCount];

// The row of the key word (modifier flags removed by the caller); null for a
// combination the remote has no command for.
const HidKeyEntry *FindHidKey(int p_keyWord);

// What the remote's custom-function key does: the text of the choice and the
// command of the hub it invokes (none for "Disabled").
struct JoystickFnEntry
{
    const char *text; // untranslated; see Text()
    const char *command;

    QString Text() const;
};

constexpr int JoystickFnCount = 6;
extern const JoystickFnEntry JoystickFnTable[JoystickFnCount];
