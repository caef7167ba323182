#pragma once

#include <QString>

#include <vector>

struct CHardPara;
struct CSysPara;

// The machine functions wired to the motion card's 16 outputs and 16 inputs,
// walked once for the two places that name a port by its functions: the card's
// status window and the PLC step editors' port lists.  Each joins the labels of
// a shared port in its own order, so each has its order of the same walk.
// Labels are translated in the context "QObject", where the port lists have
// always found them; the operator's own descriptions stay as typed.

// A machine function that the parameters wire to a port.
struct CardPortLabel
{
    bool output; // a DO port, else a DI port
    int port;    // 1-16: other values are left out, they are no port of the card
    QString text;
};

// Both take the follower's edge-seek jog output and input (set by the system
// configuration) after the follow control.

// The status window's order: the holders and chucks before the indicator
// lamps, axis switches and offloaders.
std::vector<CardPortLabel> StatusWindowPortLabels(const CHardPara &p_hard, const CSysPara &p_sys);

// The PLC step editors' order: the indicator lamps, axis switches and
// offloaders before the holders and chucks.
std::vector<CardPortLabel> PlcStepPortLabels(const CHardPara &p_hard, const CSysPara &p_sys);
