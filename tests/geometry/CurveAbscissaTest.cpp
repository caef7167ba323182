/*
 * Tests a cursor that walks along a curve by arc length: each ParameterAt call advances from the
 * current position by a signed length and returns the new parameter. ComputeType sorts curves into
 * 0, length proportional to parameter, 1, a single parametrised piece, and 2, a composite of
 * several pieces, and the tests cover the three kinds separately. Expected values are either
 * worked out by hand or come from the OCCT solver GCPnts_AbscissaPoint at a tighter tolerance.
 * Because the cursor keeps its position between calls, the order of the calls within a test
 * matters.
 */
#include "geometry/CurveAbscissa.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// A cubic B-spline whose inner knots of multiplicity 3 make four C0 pieces.
Handle(Geom_BSplineCurve) PiecewiseBSpline()
{
    const gp_Pnt points[] = {{0, 0, 0},    {10, 20, 0},  {30, -10, 5}, {40, 10, 0}, {50, 25, 0},
                             {60, -5, -5}, {80, 0, 0},   {85, 10, 3},  {95, 0, 0},  {100, 5, 5},
                             {110, 0, 0},  {120, 10, 0}, {130, 0, 0}};
    TColgp_Array1OfPnt poles(1, 13);
    for (int i = 0; i < 13; ++i)
        poles(i + 1) = points[i];
    TColStd_Array1OfReal knots(1, 5);
    TColStd_Array1OfInteger multiplicities(1, 5);
    for (int i = 1; i <= 5; ++i) {
        // The knots are 0, 2.5, 5, 7.5 and 10. The multiplicities 4 + 3 + 3 + 3 + 4 = 17 must
        // equal the 13 poles plus degree 3 plus 1, or the constructor throws.
        knots(i) = (i - 1) * 2.5;
        multiplicities(i) = (i == 1 || i == 5) ? 4 : 3;
    }
    return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

// A single smooth piece over the parameters 0 to 1 whose speed varies, so length and parameter are
// not proportional.
Handle(Geom_BezierCurve) WavyBezier()
{
    TColgp_Array1OfPnt poles(1, 5);
    poles(1) = {0, 0, 0};
    poles(2) = {10, 30, 0};
    poles(3) = {25, -20, 4};
    poles(4) = {40, 15, 0};
    poles(5) = {60, 0, 0};
    return new Geom_BezierCurve(poles);
}

double DirectSolve(const GeomAdaptor_Curve &p_curve, double p_length)
{
    GCPnts_AbscissaPoint solver(1e-12, p_curve, p_length, p_curve.FirstParameter());
    // A non-fatal check, since the fatal ones of GoogleTest only work in functions that return
    // void.
    EXPECT_TRUE(solver.IsDone());
    return solver.Parameter();
}

// Walks the whole curve in steps and compares every parameter with a direct
// solve from the curve's start.
void ExpectWalkMatchesDirectSolve(const GeomAdaptor_Curve &p_curve, double p_step)
{
    CCurveAbscissa abscissa(p_curve, 1e-8);
    const double total = GCPnts_AbscissaPoint::Length(p_curve, 1e-12);
    double walked = 0.0;
    // Stops before the step that would reach the end, as behaviour at and beyond the end has tests
    // of its own.
    while (walked + p_step < total) {
        walked += p_step;
        // The cursor gets only the step, while the direct solve gets the whole length walked so
        // far. Errors that add up from step to step would therefore show.
        const double u = abscissa.ParameterAt(p_step);
        // A fatal check leaves only this helper; the calling test goes on.
        ASSERT_TRUE(abscissa.IsDone());
        EXPECT_NEAR(u, DirectSolve(p_curve, walked), 1e-7) << "at length " << walked;
        EXPECT_DOUBLE_EQ(abscissa.Parameter(), u);
    }
}

} // namespace

TEST(CurveAbscissaTest, LineParametrisedByLengthIsADivision)
{
    const GeomAdaptor_Curve line(new Geom_Line(gp::Origin(), gp::DX()), 0.0, 100.0);
    double ratio = 0.0;
    EXPECT_EQ(CCurveAbscissa::ComputeType(line, ratio), 0);
    // The ratio is length per parameter, which is 1 for a line.
    EXPECT_DOUBLE_EQ(ratio, 1.0);

    CCurveAbscissa abscissa(line, 1e-8);
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(2.5), 2.5);
    // The same step again gives 5.0, because it counts from where the first call stopped.
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(2.5), 5.0);
    EXPECT_EQ(abscissa.GaussOrder(), 2);
}

TEST(CurveAbscissaTest, CircleAdvancesByLengthOverRadius)
{
    const GeomAdaptor_Curve circle(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0));
    double ratio = 0.0;
    EXPECT_EQ(CCurveAbscissa::ComputeType(circle, ratio), 0);
    EXPECT_DOUBLE_EQ(ratio, 10.0);

    CCurveAbscissa abscissa(circle, 1e-8);
    // A step of 5π on radius 10 turns by π/2. The negative step of 2.5π then goes back by π/4 and
    // leaves the cursor at π/4.
    EXPECT_NEAR(abscissa.ParameterAt(10.0 * M_PI / 2.0), M_PI / 2.0, 1e-15);
    EXPECT_NEAR(abscissa.ParameterAt(-10.0 * M_PI / 4.0), M_PI / 4.0, 1e-15);
}

TEST(CurveAbscissaTest, TwoPoleBSplineIsLengthProportional)
{
    TColgp_Array1OfPnt poles(1, 2);
    poles(1) = {0, 0, 0};
    // The poles are 50 apart (30, 40, 50) and the parameter runs from 0 to 2, so the ratio is 50 /
    // 2 = 25 and a length of 10 ends at 10 / 25 = 0.4.
    poles(2) = {30, 40, 0};
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0.0;
    knots(2) = 2.0;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities(1) = 2;
    multiplicities(2) = 2;
    const GeomAdaptor_Curve segment(new Geom_BSplineCurve(poles, knots, multiplicities, 1));
    double ratio = 0.0;
    EXPECT_EQ(CCurveAbscissa::ComputeType(segment, ratio), 0);
    EXPECT_DOUBLE_EQ(ratio, 25.0);
    CCurveAbscissa abscissa(segment, 1e-8);
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(10.0), 0.4);
}

TEST(CurveAbscissaTest, SettingsReadBackAndRatioSetByTheCaller)
{
    const GeomAdaptor_Curve circle(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0));
    CCurveAbscissa round(circle, 1e-8);
    EXPECT_DOUBLE_EQ(round.Factor(), 10.0);
    EXPECT_DOUBLE_EQ(round.Tolerance(), 1e-8);

    // A parametrised curve may search up to a whole curve beyond its end.
    const GeomAdaptor_Curve bezier(WavyBezier());
    CCurveAbscissa cursor(bezier, 1e-9);
    // With parameters from 0 to 1 the bound is 2 * 1 - 0 = 2.
    EXPECT_DOUBLE_EQ(cursor.UpperBound(),
                     2.0 * bezier.LastParameter() - bezier.FirstParameter());
    // No step has been made yet, so there is no ratio of parameter to length; a caller may supply
    // one.
    EXPECT_DOUBLE_EQ(cursor.ParamPerLength(), 0.0);
    cursor.SetParamPerLength(0.125);
    EXPECT_DOUBLE_EQ(cursor.ParamPerLength(), 0.125);
}

TEST(CurveAbscissaTest, ParametrisedCurveMatchesADirectSolve)
{
    const GeomAdaptor_Curve bezier(WavyBezier());
    double ratio = 0.0;
    EXPECT_EQ(CCurveAbscissa::ComputeType(bezier, ratio), 1);
    EXPECT_EQ(CCurveAbscissa(bezier, 1e-8).GaussOrder(), 8);
    ExpectWalkMatchesDirectSolve(bezier, 0.7);
}

// The two step lengths put the crossings of the inner knots at different places, and a step that
// crosses one has to be split between two pieces.
TEST(CurveAbscissaTest, CompositeCurveMatchesADirectSolveAcrossPieces)
{
    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    double ratio = 0.0;
    ASSERT_EQ(CCurveAbscissa::ComputeType(spline, ratio), 2);
    EXPECT_EQ(CCurveAbscissa(spline, 1e-8).GaussOrder(), 24);
    ExpectWalkMatchesDirectSolve(spline, 0.9);
    ExpectWalkMatchesDirectSolve(spline, 13.0);
}

TEST(CurveAbscissaTest, CompositeCurveMovedByHandWalksOnFromThere)
{
    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    CCurveAbscissa abscissa(spline, 1e-8);
    // Moves the cursor to about parameter 4, in the second piece, so that the jump back really
    // changes the piece.
    abscissa.ParameterAt(GCPnts_AbscissaPoint::Length(spline, 0.0, 4.0, 1e-12));
    // Back into the first piece, then forward across the boundary.
    abscissa.SetParameter(1.0);
    EXPECT_EQ(abscissa.Interval(), 0);
    EXPECT_NEAR(abscissa.LengthAtParam(), GCPnts_AbscissaPoint::Length(spline, 0.0, 1.0, 1e-12),
                1e-9);
    const double u = abscissa.ParameterAt(6.0);
    // The reference also starts at parameter 1.0, because the step counts from the cursor and not
    // from the curve's start.
    GCPnts_AbscissaPoint direct(1e-12, spline, 6.0, 1.0);
    ASSERT_TRUE(direct.IsDone());
    EXPECT_NEAR(u, direct.Parameter(), 1e-7);
}

TEST(CurveAbscissaTest, CompositeCurveWalkedInShortStepsKeepsItsLength)
{
    // Steps of a fiftieth forward over every knot, a few back inside a piece
    // and one back over a knot: each length equals the integral from the start.
    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    CCurveAbscissa abscissa(spline, 1e-8);
    std::vector<double> parameters;
    // The parameters go up to 8 and hit the knots 2.5, 5 and 7.5 themselves, where the choice of
    // the piece is most delicate.
    for (int i = 1; i <= 400; ++i)
        parameters.push_back(i * 0.02);
    // 7.9 to 7.6 stay in the last piece. The jump to 4.9 goes back past 7.5 and 5, and 5.1 crosses
    // 5 forwards again.
    for (double u : {7.9, 7.55, 7.6, 4.9, 5.1})
        parameters.push_back(u);
    for (double u : parameters) {
        abscissa.SetParameter(u);
        EXPECT_NEAR(abscissa.LengthAtParam(), GCPnts_AbscissaPoint::Length(spline, 0.0, u, 1e-12),
                    1e-9)
            << u;
        // A knot belongs to the piece that ends there: 2.5 gives ceil(1) - 1 = 0, 2.52 gives 1 and
        // 5.1 gives 2.
        EXPECT_EQ(abscissa.Interval(), std::max(int(std::ceil(u / 2.5)) - 1, 0)) << u;
    }
}

TEST(CurveAbscissaTest, CompositeCurveFollowsItsPieces)
{
    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    CCurveAbscissa abscissa(spline, 1e-8);
    EXPECT_EQ(abscissa.Interval(), 0);
    const double firstPiece = GCPnts_AbscissaPoint::Length(spline, 0.0, 2.5, 1e-12);
    const double secondPiece = GCPnts_AbscissaPoint::Length(spline, 2.5, 5.0, 1e-12);

    // Just before the first boundary, then across it into the second piece.
    double u = abscissa.ParameterAt(firstPiece - 1.0);
    EXPECT_LT(u, 2.5);
    EXPECT_EQ(abscissa.Interval(), 0);
    u = abscissa.ParameterAt(2.0);
    EXPECT_GT(u, 2.5);
    EXPECT_EQ(abscissa.Interval(), 1);
    EXPECT_NEAR(abscissa.LengthAtParam(), firstPiece + 1.0, 1e-9);
    EXPECT_NEAR(u, DirectSolve(spline, firstPiece + 1.0), 1e-7);

    // Over a whole piece at once.
    u = abscissa.ParameterAt(secondPiece);
    EXPECT_EQ(abscissa.Interval(), 2);
    EXPECT_NEAR(u, DirectSolve(spline, firstPiece + secondPiece + 1.0), 1e-7);

    // A cursor placed exactly on the boundary counts as the end of the first piece, so its length
    // is the whole first piece.
    abscissa.SetParameter(2.5);
    abscissa.UpdateLength();
    EXPECT_EQ(abscissa.Interval(), 0);
    EXPECT_NEAR(abscissa.LengthAtParam(), firstPiece, 1e-9);
    abscissa.SetParameter(3.0);
    abscissa.UpdateLength();
    EXPECT_EQ(abscissa.Interval(), 1);
}

TEST(CurveAbscissaTest, CompositeCurveStopsAtItsEnd)
{
    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    CCurveAbscissa abscissa(spline, 1e-8);
    const double total = GCPnts_AbscissaPoint::Length(spline, 1e-12);
    EXPECT_NEAR(abscissa.ParameterAt(total - 5.0), DirectSolve(spline, total - 5.0), 1e-7);
    // Only 5 of length remain, so a step of 50 stops at the last parameter, 10, with no
    // extrapolation.
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(50.0), 10.0);
}

// A step of zero moves neither parameter nor length, so it offers no new ratio; the one from the
// step before has to survive for the next call.
TEST(CurveAbscissaTest, ZeroLengthStepKeepsTheParameterAndTheRatio)
{
    const GeomAdaptor_Curve bezier(WavyBezier());
    CCurveAbscissa abscissa(bezier, 1e-8);
    const double u = abscissa.ParameterAt(3.0);
    const double ratio = abscissa.ParamPerLength();
    EXPECT_GT(ratio, 0.0);
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(0.0), u);
    EXPECT_DOUBLE_EQ(abscissa.ParamPerLength(), ratio);

    const GeomAdaptor_Curve spline(PiecewiseBSpline());
    CCurveAbscissa composite(spline, 1e-8);
    const double v = composite.ParameterAt(20.0);
    EXPECT_DOUBLE_EQ(composite.ParameterAt(0.0), v);
}

TEST(CurveAbscissaTest, StartValueBeyondTheEndGoesToTheGeneralSolver)
{
    // From near the end, a step past the end predicts a parameter beyond the
    // curve: the general solver answers, as a direct solve does.
    const GeomAdaptor_Curve bezier(WavyBezier());
    CCurveAbscissa abscissa(bezier, 1e-8);
    abscissa.SetParameter(0.99);
    const double u = abscissa.ParameterAt(5.0);
    GCPnts_AbscissaPoint direct(1e-12, bezier, 5.0, 0.99);
    ASSERT_TRUE(direct.IsDone());
    // The comparison allows only a few units in the last place, far less than the 1e-7 of the
    // walks, so the cursor has to give the general solver's own result.
    EXPECT_DOUBLE_EQ(u, direct.Parameter());
    EXPECT_TRUE(abscissa.IsDone());

    // At the end, a further step is answered as the general solver answers it.
    abscissa.SetParameter(1.0);
    GCPnts_AbscissaPoint fromEnd(1e-12, bezier, 2.0, 1.0);
    ASSERT_TRUE(fromEnd.IsDone());
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(2.0), fromEnd.Parameter());
}

TEST(CurveAbscissaTest, SetParameterMovesTheCursor)
{
    const GeomAdaptor_Curve line(new Geom_Line(gp::Origin(), gp::DX()), 0.0, 10.0);
    CCurveAbscissa abscissa(line, 1e-8);
    abscissa.SetParameter(4.0);
    EXPECT_DOUBLE_EQ(abscissa.Parameter(), 4.0);
    EXPECT_DOUBLE_EQ(abscissa.ParameterAt(1.0), 5.0);
}

TEST(CurveAbscissaTest, CurvesOfLengthZeroAreRefused)
{
    // Two-pole curve with equal poles: its length per parameter is 0.
    TColgp_Array1OfPnt twoPoles(1, 2);
    twoPoles(1) = {5, 5, 5};
    twoPoles(2) = {5, 5, 5};
    const GeomAdaptor_Curve point(new Geom_BezierCurve(twoPoles));
    CCurveAbscissa proportional(point, 1e-8);
    // No parameter lies 1 further along a curve without length. The failed call throws, and
    // afterwards Parameter() throws as well, because there is no valid result to return.
    EXPECT_THROW(proportional.ParameterAt(1.0), std::runtime_error);
    EXPECT_FALSE(proportional.IsDone());
    EXPECT_THROW(proportional.Parameter(), StdFail_NotDone);
    // A zero step succeeds even here and returns the start parameter, so the failure before it did
    // not move the cursor.
    EXPECT_DOUBLE_EQ(proportional.ParameterAt(0.0), 0.0);

    // Four equal poles have no length either, but are not covered by the two-pole case above.
    TColgp_Array1OfPnt fourPoles(1, 4);
    for (int i = 1; i <= 4; ++i)
        fourPoles(i) = {1, 2, 3};
    const GeomAdaptor_Curve collapsed(new Geom_BezierCurve(fourPoles));
    CCurveAbscissa parametrised(collapsed, 1e-8);
    EXPECT_THROW(parametrised.ParameterAt(1.0), std::runtime_error);
    EXPECT_DOUBLE_EQ(parametrised.ParameterAt(0.0), 0.0);

    TColgp_Array1OfPnt sevenPoles(1, 7);
    for (int i = 1; i <= 7; ++i)
        sevenPoles(i) = {1, 2, 3};
    TColStd_Array1OfReal knots(1, 3);
    TColStd_Array1OfInteger multiplicities(1, 3);
    knots(1) = 0.0;
    knots(2) = 1.0;
    knots(3) = 2.0;
    // 4 + 3 + 4 = 11 matches seven poles plus degree 3 plus 1. The inner knot of multiplicity 3
    // makes the curve composite although its poles coincide.
    multiplicities(1) = 4;
    multiplicities(2) = 3;
    multiplicities(3) = 4;
    const GeomAdaptor_Curve pieces(new Geom_BSplineCurve(sevenPoles, knots, multiplicities, 3));
    double ratio = 0.0;
    ASSERT_EQ(CCurveAbscissa::ComputeType(pieces, ratio), 2);
    CCurveAbscissa composite(pieces, 1e-8);
    EXPECT_THROW(composite.ParameterAt(1.0), std::runtime_error);
}
