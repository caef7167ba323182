#pragma once

// Tolerances and limits that files of several folders use with one meaning.
// A value that only one algorithm uses stays beside that algorithm.  The
// "not found" result of a projection on the section is CWire2d::NoProjection.

// Arc length of a curve stretch (GCPnts_AbscissaPoint::Length).
constexpr double ArcLengthTolerance = 1e-10;

// A stretch of a curve's parameter this short is none: a piece of a curve
// so short has no extent the modelling library can work on.
constexpr double ParameterTolerance = 9.999999999999999e-10;

// Curves fitted through sampled points (FitCurvesToPoints): the tolerance,
// and a piece length no path reaches, so that the fit is never split.
constexpr double CurveFitTolerance = 0.001;
constexpr double NoCurveLengthLimit = 1e10;
// Curves fitted through sparse exact points are fitted within a quarter of
// that tolerance and checked halfway between the points by the same margin,
// so they stay within the tolerance of the dense fit.
constexpr double SparseCurveFitTolerance = CurveFitTolerance / 4;

// A kerf offset of this size or less is no offset.
constexpr double SmallestKerfOffset = 0.01;
