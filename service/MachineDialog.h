#pragma once

// The machine's setting dialogs that the hub's commands open, each created on
// first use and kept for the run, shown modeless.
enum class MachineDialog {
    EdgeSeek,
    SeekCenter,
    SingleSidedCenter,
    SeekRotateMechCenter,
    CalibCenter,
    VisionCalib,
    SeekTubeHead,
    GoOriginSetting
};
