#pragma once

#include <Qt>

// One row of the 3D view's key table: a key with the modifiers its row needs.
struct ViewKey
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Every row of the 3D view's key table (Graph3DWidgetKeys.cpp), the hub's
// keys and the keys that do nothing among them, for the cases that press
// them all.
inline const ViewKey ViewKeys[] = {
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"Ctrl1", Qt::Key_1, Qt::ControlModifier},
    {"Ctrl2", Qt::Key_2, Qt::ControlModifier},
    {"Ctrl3", Qt::Key_3, Qt::ControlModifier},
    {"Ctrl4", Qt::Key_4, Qt::ControlModifier},
    {"Ctrl5", Qt::Key_5, Qt::ControlModifier},
    {"Ctrl6", Qt::Key_6, Qt::ControlModifier},
    {"CtrlA", Qt::Key_A, Qt::ControlModifier},
    {"CtrlN", Qt::Key_N, Qt::ControlModifier},
    {"CtrlW", Qt::Key_W, Qt::ControlModifier},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier},
    {"CtrlL", Qt::Key_L, Qt::ControlModifier},
    {"CtrlP", Qt::Key_P, Qt::ControlModifier},
    {"AltT", Qt::Key_T, Qt::AltModifier},
    {"AltC", Qt::Key_C, Qt::AltModifier},
    {"AltR", Qt::Key_R, Qt::AltModifier},
    {"AltV", Qt::Key_V, Qt::AltModifier},
    {"AltB", Qt::Key_B, Qt::AltModifier},
    {"AltW", Qt::Key_W, Qt::AltModifier},
    {"AltM", Qt::Key_M, Qt::AltModifier},
    {"AltY", Qt::Key_Y, Qt::AltModifier},
    {"AltX", Qt::Key_X, Qt::AltModifier},
    {"AltUp", Qt::Key_Up, Qt::AltModifier},
    {"AltDown", Qt::Key_Down, Qt::AltModifier},
    {"AltRight", Qt::Key_Right, Qt::AltModifier},
    {"AltLeft", Qt::Key_Left, Qt::AltModifier},
    {"AltG", Qt::Key_G, Qt::AltModifier},
    {"AltI", Qt::Key_I, Qt::AltModifier},
    {"AltJ", Qt::Key_J, Qt::AltModifier},
    {"AltH", Qt::Key_H, Qt::AltModifier},
    {"AltS", Qt::Key_S, Qt::AltModifier},
    {"AltF", Qt::Key_F, Qt::AltModifier},
    {"AltQ", Qt::Key_Q, Qt::AltModifier},
    {"AltK", Qt::Key_K, Qt::AltModifier},
    {"ShiftA", Qt::Key_A, Qt::ShiftModifier},
};
