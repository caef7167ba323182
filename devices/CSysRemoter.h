#pragma once

#include <QObject>

// The HID remote control (vendor 0x1000, product 0x2016): one file-level
// object whose reader thread runs from its construction on.
//
// Not yet connected: only the operation of the start-up is declared; the
// remote itself is built later, and until then the start-up leaves out the
// step that opens it.
class CSysRemoter : public QObject
{
public:
    // Opens the first plugged-in remote; reports "Remoter connected" to the
    // console.  Nothing is reported when no remote is plugged in.
    void Open();
};

extern CSysRemoter g_sysRemoter;
