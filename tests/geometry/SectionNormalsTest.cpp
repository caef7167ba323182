// Cutting normals of smoothed sections against reference values computed
// independently with NumPy (tests/geometry/section_normals_reference.py wrote
// tests/data/geometry/section_normals.csv).

#include "geometry/SectionOutlines.h"
#include "geometry/SectionProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct ReferenceRow
{
    // s is the length travelled along the outline, x and z the point reached there, and nx and nz
    // the normal at it. The wire's 2D Y is compared with z.
    double s, x, z, nx, nz;
};

using SectionKey = std::tuple<std::string, double, double, double>;

// Rows are grouped by kind and three sizes and keep their file order within a group, because the
// test takes the last row's s as the section's total length. A file that cannot be opened gives an
// empty map, which the section count in the test catches.
std::map<SectionKey, std::vector<ReferenceRow>> ReadReference()
{
    std::map<SectionKey, std::vector<ReferenceRow>> sections;
    std::ifstream file(PELMORA_TEST_DATA_DIR "/geometry/section_normals.csv");
    std::string line;
    std::getline(file, line); // header
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string kind, value;
        std::getline(fields, kind, ',');
        std::vector<double> numbers;
        while (std::getline(fields, value, ','))
            numbers.push_back(std::stod(value));
        // After the kind come three sizes for the key and five values for the row; a line with any
        // other count, such as a blank one, is skipped.
        if (numbers.size() != 8)
            continue;
        sections[{kind, numbers[0], numbers[1], numbers[2]}].push_back(
            {numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]});
    }
    return sections;
}

CWire2d MakeSection(const SectionKey &p_key)
{
    const auto &[kind, size1, size2, size3] = p_key;
    if (kind == "round")
        return MakeCircleWire2d(size1).Normalized();
    if (kind == "rectangle")
        return MakeRectangleWire2d(size1, size2, size3).Normalized();
    if (kind == "obround")
        return MakeObroundWire2d(size1, size2).Normalized();
    // An unknown kind gives an empty wire, at which the test stops.
    return CWire2d();
}

} // namespace

TEST(SectionNormals, SmoothedProfilesMatchTheReference)
{
    const auto sections = ReadReference();
    ASSERT_EQ(sections.size(), 4u); // round, sharp and rounded rectangle, obround
    for (const auto &[key, rows] : sections) {
        SCOPED_TRACE(std::get<0>(key) + " " + std::to_string(std::get<3>(key)));
        CWire2d section = MakeSection(key);
        ASSERT_FALSE(section.IsEmpty());
        section.UpdateLengths();
        CSectionProfile profile;
        profile.SetWire2d(section);
        profile.SmoothAllCorners(0.5);

        ASSERT_GT(rows.size(), 40u);
        EXPECT_NEAR(section.TotalLength(), rows.back().s, 1e-9);
        for (const ReferenceRow &row : rows) {
            // The position is looked up on section but used on profile, so both must agree on
            // curve indices and parameters after the smoothing.
            const CurveParam position = section.ParamAtNatural(row.s);
            const gp_Pnt2d point = section.ValueAt(position);
            EXPECT_NEAR(point.X(), row.x, 1e-8) << "s = " << row.s;
            EXPECT_NEAR(point.Y(), row.z, 1e-8) << "s = " << row.s;

            const gp_Dir normal = profile.NormalAt(position.index, position.parameter);
            EXPECT_NEAR(normal.X(), row.nx, 1e-8) << "s = " << row.s;
            // Tolerance 0: the normal must lie exactly in the XZ plane.
            EXPECT_NEAR(normal.Y(), 0.0, 0.0);
            EXPECT_NEAR(normal.Z(), row.nz, 1e-8) << "s = " << row.s;

            // The same normal must follow from the point alone; -1 names no curve to start from.
            const gp_Dir nearest = profile.NormalAtPoint(gp_Pnt2d(row.x, row.z), -1);
            EXPECT_NEAR(nearest.X(), row.nx, 1e-7) << "s = " << row.s;
            EXPECT_NEAR(nearest.Z(), row.nz, 1e-7) << "s = " << row.s;
        }
    }
}
