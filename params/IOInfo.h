#pragma once

// An input or output assignment of the machine parameters.  Port 1 to 16 is a
// port of the motion card, a port above 16 is port - 16 of the extension card,
// 0 or below is not configured.  Logic 0: an output is active high, an input
// active when set; 1 inverts both.  Inputs use only port and logic.
struct CIOInfo
{
    int port = 0;
    int logic = 0;
    int pulseTime = 0;           // ms, the output's delay
    bool restore = false;        // auto close after the delay
    bool closeAfterDone = false; // auto close after the process is done
};
