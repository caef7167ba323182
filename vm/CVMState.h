#pragma once

// The virtual machine's state word.  The user interface treats states below
// VMStateActionList as idle.
enum CVMState : int {
    VMStateIdle = 0,
    VMStateBusy = 1,         // a procedure's own busy state
    VMStateActionList = 2,   // a procedure runs in the action list
    VMStateFifoRunning = 3,  // the card's motion FIFO is being fed
    VMStateSimulation = 4,
    VMStatePlcList = 5,      // the FIFO is held while a PLC sequence runs
    VMStateFifoEnded = 6,    // the FIFO ran empty at the end of a plan
    VMStatePausing = 7,
    VMStatePaused = 8,
    VMStateHalting = 9,      // a stop or pause sequence runs in the action list
};
