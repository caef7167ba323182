/*
 * ExpectSameSteps walks both lists in step and hands each pair of arguments to SameArgument, which
 * decides by the expected value's type. ArgumentText turns an argument into text for the message
 * of a mismatch and has no part in the verdict. Sizes are asserted before anything is indexed, so
 * a list of the wrong length ends the comparison at once.
 */
#pragma once

// Compares the steps a builder or command made with the steps expected:
// the step function, the description and every argument, of the same type;
// numbers and coordinates to within rounding.

#include "vm/CVMStep.h"
#include "vm/VMMetaTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

inline bool SameArgument(const QVariant &p_actual, const QVariant &p_expected)
{
    constexpr double Rounding = 1e-9;
    // Types are compared first because QVariant's own equality converts between numbers: an int 1
    // against a double 1.0 would otherwise pass.
    if (p_actual.userType() != p_expected.userType())
        return false;
    if (p_expected.userType() == qMetaTypeId<CAxisCoord>()) {
        const CAxisCoord actual = p_actual.value<CAxisCoord>();
        const CAxisCoord expected = p_expected.value<CAxisCoord>();
        // The negated form makes a NaN coordinate count as a difference, since any comparison with
        // NaN is false.
        for (size_t i = 0; i < expected.values.size(); ++i)
            if (!(std::abs(actual.values[i] - expected.values[i]) <= Rounding))
                return false;
        return true;
    }
    if (p_expected.userType() == QMetaType::Double)
        return std::abs(p_actual.toDouble() - p_expected.toDouble()) <= Rounding;
    return p_actual == p_expected;
}

inline QString ArgumentText(const QVariant &p_argument)
{
    if (p_argument.userType() != qMetaTypeId<CAxisCoord>())
        return p_argument.toString();
    QStringList values;
    for (double value : p_argument.value<CAxisCoord>().values)
        values << QString::number(value);
    return "(" + values.join(", ") + ")";
}

inline void ExpectSameSteps(const std::vector<CVMStep> &p_actual, const std::vector<CVMStep> &p_expected)
{
    // An ASSERT returns from this helper only; the calling test goes on after it.
    ASSERT_EQ(p_actual.size(), p_expected.size());
    for (size_t i = 0; i < p_expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(p_actual[i].callback == p_expected[i].callback);
        EXPECT_EQ(p_actual[i].description, p_expected[i].description);
        ASSERT_EQ(p_actual[i].arguments.size(), p_expected[i].arguments.size());
        for (size_t a = 0; a < p_expected[i].arguments.size(); ++a)
            EXPECT_TRUE(SameArgument(p_actual[i].arguments[a], p_expected[i].arguments[a]))
                << "argument " << a << ": " << ArgumentText(p_actual[i].arguments[a]).toStdString() << ", expected "
                << ArgumentText(p_expected[i].arguments[a]).toStdString();
    }
}
