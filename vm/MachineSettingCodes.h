#pragma once

// Option values of machine parameters that several machine sources test.

// "Hardware.ZF Connect Type": the height follower on the network, or inside the card.
constexpr int FollowerOnNetwork = 1;
constexpr int FollowerInsideCard = 2;
// A layer's "General.Process Mode" "Circle Fix Height Cut".
constexpr int CircleFixHeightCut = 1;
// "General.Offload Mode" 1 ("IO"): the offloaders are outputs, lifted by the
// processed length and with the holders.
constexpr int OffloadModeIO = 1;

// "Hardware.AF Connect Type": the auto-focus head on a link of its own, or
// its axis on the extension card.
constexpr int FocusOnHead = 1;
constexpr int FocusOnExtensionCard = 2;
// The extension card's axes, "Ext Axis 1" to "Ext Axis 4" (0 to 3).
constexpr int ExtensionAxisCount = 4;
