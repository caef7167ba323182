/*
 * Tests the search for the curve parameter that lies a given arc length away from a start
 * parameter. Lines and circles are compared with closed formulas, a B-spline with the integrated
 * length and with the modelling library's own inversion. The remaining tests cover the cases
 * without an answer: an unusable guess, input that is not finite and curves of length 0.
 * SolverForms supplies the solver settings that most tests loop over, so a new setting added there
 * is tested by them as well. The last test moves up to the functions built on the solver and
 * checks how each reports failure.
 */
#include "geometry/ArcLengthSolver.h"

#include "geometry/CurveAbscissa.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/Wire2d.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Also stands in for a missing answer in value_or(NaN): no comparison with NaN holds, so
// EXPECT_NEAR then fails instead of reading an empty optional.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The solver in each of the forms its callers use.
std::vector<std::pair<std::string, ArcLengthSolver>> SolverForms()
{
    // The text names the form in failure messages. The last two differ in what follows an unusable
    // guess: true allows a second attempt without it, false leaves the solver with no answer.
    return {{"own resolution", ArcLengthSolver()},
            {"tolerance 1e-12", ArcLengthSolver(1e-12)},
            {"guess, then without", ArcLengthSolver(1e-12).GuessFromDerivative(true)},
            {"guess only", ArcLengthSolver().GuessFromDerivative(false)}};
}

Handle(Geom_BezierCurve)
    Cubic(const gp_Pnt &p_a, const gp_Pnt &p_b, const gp_Pnt &p_c, const gp_Pnt &p_d)
{
    // The array is indexed from 1 to 4, as its bounds say, not from 0.
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = p_a;
    poles(2) = p_b;
    poles(3) = p_c;
    poles(4) = p_d;
    return new Geom_BezierCurve(poles);
}

// Straight curves whose two poles coincide: curves of length 0.
Handle(Geom_BezierCurve) PointCurve()
{
    TColgp_Array1OfPnt poles(1, 2);
    poles.Init(gp_Pnt(1, 2, 3));
    return new Geom_BezierCurve(poles);
}

Handle(Geom2d_BezierCurve) PointCurve2d()
{
    TColgp_Array1OfPnt2d poles(1, 2);
    poles.Init(gp_Pnt2d(1, 2));
    return new Geom2d_BezierCurve(poles);
}

} // namespace

TEST(ArcLengthSolver, LinesAndCircleArcsInvertInClosedForm)
{
    // Unit-speed lines: u0 + s.  Circles of radius R: u0 + s / R.
    const GeomAdaptor_Curve line(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(3, 4, 0)));
    // gp_Dir and gp_Dir2d scale their vector to length 1, so the parameter of a line is a length
    // whatever numbers are given here.
    const Geom2dAdaptor_Curve line2d(new Geom2d_Line(gp_Pnt2d(-1, 5), gp_Dir2d(1, -1)));
    const GeomAdaptor_Curve circle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 7));
    const Geom2dAdaptor_Curve circle2d(
        new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(3, 3), gp_Dir2d(1, 0)), 2.5));
    for (const auto &[name, solver] : SolverForms()) {
        SCOPED_TRACE(name);
        for (const double s : {0.0, 2.5, 40.0}) {
            EXPECT_NEAR(solver.Solve(line, s, 1.5).value_or(NaN), 1.5 + s, 1e-9) << s;
            EXPECT_NEAR(solver.Solve(line2d, s, -3.0).value_or(NaN), -3.0 + s, 1e-9) << s;
        }
        // On radius 7 these are no step, a quarter turn, a half turn and 10 / 7 of a radian. A
        // quarter turn from 0.25 ends at 0.25 + pi / 2.
        for (const double s : {0.0, 7 * M_PI / 2, 7 * M_PI, 10.0}) {
            EXPECT_NEAR(solver.Solve(circle, s, 0.25).value_or(NaN), 0.25 + s / 7, 1e-9) << s;
            // The length is rescaled to radius 2.5, so the angle walked is again s / 7.
            EXPECT_NEAR(solver.Solve(circle2d, s / 7 * 2.5, 1.0).value_or(NaN), 1.0 + s / 7, 1e-9)
                << s;
        }
    }
    // Lengths may walk backwards from the start parameter.
    EXPECT_NEAR(ArcLengthSolver(1e-12).Solve(line, -4.0, 1.5).value_or(NaN), -2.5, 1e-9);
    // A quarter turn back from pi: -7 * pi / 2 divided by the radius 7 is -pi / 2, which leaves pi
    // / 2.
    EXPECT_NEAR(ArcLengthSolver().Solve(circle, -7 * M_PI / 2, M_PI).value_or(NaN), M_PI / 2, 1e-9);
}

TEST(ArcLengthSolver, BSplineAgreesWithTheIntegratedLength)
{
    const GeomAdaptor_Curve curve(
        GeomConvert::CurveToBSplineCurve(Cubic({0, 0, 0}, {10, 20, 0}, {30, 20, 5}, {40, 0, 0})));
    // Makes sure that the conversion gave a B-spline; otherwise the test would exercise another
    // curve type unnoticed.
    ASSERT_EQ(curve.GetType(), GeomAbs_BSplineCurve);
    // The lengths asked are fractions of this total, so each has its answer inside the curve.
    const double total = GCPnts_AbscissaPoint::Length(curve, 1e-12);
    for (const auto &[name, solver] : SolverForms()) {
        SCOPED_TRACE(name);
        for (const double fraction : {0.1, 1.0 / 3.0, 0.5, 0.9}) {
            const std::optional<double> u = solver.Solve(curve, fraction * total, 0.0);
            // Has to stop the test, because the lines below read *u.
            ASSERT_TRUE(u.has_value()) << fraction;
            // The forward integral from 0 to the answer gives the length asked.
            EXPECT_NEAR(GCPnts_AbscissaPoint::Length(curve, 0.0, *u, 1e-12), fraction * total, 1e-6)
                << fraction;
            // The modelling library's own inversion lands on the same parameter.
            const GCPnts_AbscissaPoint reference(1e-12, curve, fraction * total, 0.0);
            // Parameter() may only be read once the library's search has succeeded.
            ASSERT_TRUE(reference.IsDone());
            EXPECT_NEAR(*u, reference.Parameter(), 1e-6) << fraction;
        }
    }
}

TEST(ArcLengthSolver, AGuessThatIsNoNumberIsRetriedOnlyWhenAsked)
{
    // The first two poles coincide: the derivative vanishes at the start, so the
    // guess start + length / |C'| is infinite.
    const GeomAdaptor_Curve cusp(Cubic({0, 0, 0}, {0, 0, 0}, {3, 2, 0}, {4, 0, 0}));
    // The ends of the curve are 4 apart, so it is at least that long and a length of 1 does have
    // an answer.
    const std::optional<double> retried =
        ArcLengthSolver(1e-12).GuessFromDerivative(true).Solve(cusp, 1.0, 0.0);
    ASSERT_TRUE(retried.has_value());
    EXPECT_NEAR(GCPnts_AbscissaPoint::Length(cusp, 0.0, *retried, 1e-12), 1.0, 1e-6);
    // Tests whether there is an answer, not its value: an optional holding 0.0 would count as true
    // and fail here.
    EXPECT_FALSE(ArcLengthSolver(1e-12).GuessFromDerivative(false).Solve(cusp, 1.0, 0.0));
}

TEST(ArcLengthSolver, NoAnswerWithoutALengthToWalk)
{
    // The line is a sound curve, so the cases that use it are refused for their length or start
    // alone.
    const GeomAdaptor_Curve line(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
    const GeomAdaptor_Curve point(PointCurve());
    struct Case
    {
        std::string name;
        // Points at the curves declared above, which must outlive the table of cases.
        const GeomAdaptor_Curve *curve;
        double length;
        double start;
    };
    const std::vector<Case> cases = {{"length NaN", &line, NaN, 0.0},
                                     {"length infinite", &line, Inf, 0.0},
                                     {"start NaN", &line, 1.0, NaN},
                                     {"start infinite", &line, 1.0, -Inf},
                                     {"curve of length 0", &point, 1.0, 0.0},
                                     {"curve of length 0, backwards", &point, -1.0, 0.5}};
    for (const Case &c : cases) {
        // Each case runs through all forms, since a form that starts from a guess and one that
        // does not may meet the bad input at different steps.
        for (const auto &[name, solver] : SolverForms())
            EXPECT_FALSE(solver.Solve(*c.curve, c.length, c.start)) << c.name << ", " << name;
    }
}

// Every interface built on the solver reports a missing answer its own way;
// none answers with the start or the end of the curve.
TEST(ArcLengthSolver, EachInterfaceRefusesACurveOfLengthZero)
{
    const GeomAdaptor_Curve point(PointCurve());
    const Geom2dAdaptor_Curve point2d(PointCurve2d());
    // Trimmed to the parameters 0 to 10, which gives the line an end to stop at.
    const Geom2dAdaptor_Curve line2d(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 10);
    // Turns the outcome of a call into text, so that one comparison checks both that it failed and
    // how. The handler for runtime_error must come first: it derives from std::exception, and the
    // general handler would otherwise take it and lose the message.
    const auto message = [](const std::function<void()> &p_call) -> std::string {
        try {
            p_call();
        } catch (const std::runtime_error &error) {
            return error.what();
        } catch (const std::exception &) {
            return "plain exception";
        }
        return "no failure";
    };
    EXPECT_EQ(message([&] { ComputeParameterFromNaturalEdge(point, 1.0, 0.0); }),
              "ComputeParameterFromNaturalEdge Error");
    // The 2d function is expected to give the same text as the 3d one, without "2d" in the name.
    EXPECT_EQ(message([&] { ComputeParameterFromNaturalEdge2d(point2d, 1.0, 0.0); }),
              "ComputeParameterFromNaturalEdge Error");
    EXPECT_EQ(message([&] { ParameterAtLength2d(point2d, 1.0, 0.0); }), "plain exception");
    // The curve is usable here, so the refusal must come from the length. An infinite length is
    // refused too, unlike a finite one past the end.
    EXPECT_EQ(message([&] { ParameterAtLength2d(line2d, NaN, 0.0); }), "plain exception");
    EXPECT_EQ(message([&] { ParameterAtLength2d(line2d, Inf, 0.0); }), "plain exception");
    // Built outside the checked call, so the failure expected below comes from ParameterAt and not
    // from the constructor.
    CCurveAbscissa abscissa(point, 1e-8);
    EXPECT_EQ(message([&] { abscissa.ParameterAt(1.0); }), "ParameterAt Error");
    // A length past the end still stops there.
    EXPECT_DOUBLE_EQ(ParameterAtLength2d(line2d, 25.0, 0.0), 10.0);
}
