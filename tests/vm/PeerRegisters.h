#pragma once

// Where the card and follower peers of the driver tests keep what the
// machine reads and writes: the card's status words at 1000 + 4 i and
// parameters at 1200 + 4 j, the follower's status words at 1000 + 2 i.

constexpr int CardInputs = 1008;
constexpr int CardRunState = 1020;
constexpr int CardPulses = 1032; // then Y, Z and B, 4 apart
constexpr int CardStopPulses = 1092;
constexpr int CardOutputs = 1112;
constexpr int CardContourIndex = 1184;
constexpr int CardItemIndex = 1188;
constexpr int CardDA1 = 1208;
constexpr int CardEdgeSeekFlag = 1528;   // 0 when the card latched the axes at an edge
constexpr int CardEdgeSeekCoords = 1532; // X, Y, Z and B where it latched them, 4 apart
constexpr int CardTubeCurveFlag = 1552;
constexpr int CardWeldSeamResult = 1612;
constexpr int CardWeldSeamSeek = 121;
constexpr int CardOutputControl = 108;
constexpr int CardDateTime = 148;
constexpr int CardAxisMoveRel = 116;
constexpr int CardGoOriginBlock = 112;
constexpr int CardEnableFlag2 = 1244;
constexpr int CardSoftLimits = 1252; // X upper and lower, then Y 8 further

constexpr int FollowerCommand = 101;
constexpr int FollowerCurve = 103;
constexpr int FollowerStateCode = 1008;
constexpr int FollowerRunState = 1010;
constexpr int FollowerRunCommand = 1012; // the sub-state of the run state
constexpr int FollowerPosition = 1018;
