/*
 * Saves built tubes to a temporary folder, loads them back through LoadTubeFile and compares the
 * lead-ins of the cut-off contours before and after. GiveCutOffsLeads sets up the lead-ins,
 * CutOffLeads takes a plain copy of their settings, and the two copies are compared index by
 * index. A second test asks for a missing file and checks that the document passed in keeps its
 * contents.
 */
#include "Graph/LoadTubeFile.h"
#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::shared_ptr<CTubeDocument> BuiltPart(TubeBuilder &p_builder)
{
    auto document = std::make_shared<CTubeDocument>();
    p_builder.BuildDocument(document.get());
    return document;
}

// Gives the part's cut-off contours an arc lead-in of 5 at 0.5 rad, the
// first one locked; how many took one.
size_t GiveCutOffsLeads(CTubeDocument &p_document)
{
    size_t count = 0;
    for (const auto &contour : p_document.GetContours()) {
        if (!contour->IsCutOff())
            continue;
        contour->SetGuideLine(0.5, 5, 1);
        // The count rises only when a contour really took a lead-in, so the lock stays on offer
        // until the first one did. Exactly one of the lead-ins that CutOffLeads collects is then
        // locked.
        contour->SetGuideLineLock(count == 0);
        count += contour->HasGuideLine() ? 1 : 0;
    }
    return count;
}

struct Lead
{
    int type;
    double length;
    double angle;
    bool fixedHeight;
    bool locked;
};

// Keeps the document's contour order, which the comparison by index after reloading depends on.
std::vector<Lead> CutOffLeads(CTubeDocument &p_document)
{
    std::vector<Lead> leads;
    for (const auto &contour : p_document.GetContours()) {
        if (contour->IsCutOff() && contour->HasGuideLine())
            leads.push_back({contour->GuideLineType(), contour->GuideLineLength(),
                             contour->GuideLineAngle(), contour->IsGuideLineFixedHeight(),
                             contour->IsGuideLineLock()});
    }
    return leads;
}

} // namespace

// A channel's cut-offs start on a flange edge: their lead-ins become the
// short straight one, unless locked; other sections keep theirs.
TEST(LoadTubeFileTest, ChannelCutOffLeadInsBecomeShortAndStraight)
{
    QTemporaryDir folder;
    TubeBuilder channel(300, 0, 0);
    ASSERT_TRUE(channel.BuildUTube(80, 50, 6, 44, 68, 44, 0, 0));
    TubeBuilder square(300, 0, 0);
    ASSERT_TRUE(square.BuildRectTube(40, 40, 4, 2));
    struct Case
    {
        const char *name;
        TubeBuilder &builder;
        bool reset;
    };
    for (const Case &c : {Case{"channel.tbf", channel, true}, Case{"square.tbf", square, false}}) {
        const auto part = BuiltPart(c.builder);
        // Two are needed at least: one locked and one unlocked, so that both outcomes are seen on
        // the channel.
        ASSERT_GE(GiveCutOffsLeads(*part), 2u) << c.name;
        // Taken by value before saving, so it is the reference for the reloaded part.
        const std::vector<Lead> before = CutOffLeads(*part);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        part->SaveToFile(path.toStdString());

        auto loaded = std::make_shared<CTubeDocument>();
        ASSERT_TRUE(LoadTubeFile(loaded, path));
        EXPECT_EQ(loaded->GetTubeCore().Name(), path);
        const std::vector<Lead> after = CutOffLeads(*loaded);
        ASSERT_EQ(after.size(), before.size()) << c.name;
        for (size_t i = 0; i < after.size(); ++i) {
            // A locked lead-in stays whatever the section.
            const bool reset = c.reset && !before[i].locked;
            // An unlocked channel lead-in turns from type 1, length 5, angle 0.5 into type 0,
            // length 1, angle 0 with fixed height; in the other cases the four values must survive
            // the round trip.
            EXPECT_EQ(after[i].type, reset ? 0 : before[i].type) << c.name << i;
            EXPECT_DOUBLE_EQ(after[i].length, reset ? 1.0 : before[i].length) << c.name << i;
            EXPECT_DOUBLE_EQ(after[i].angle, reset ? 0.0 : before[i].angle) << c.name << i;
            EXPECT_EQ(after[i].fixedHeight, reset || before[i].fixedHeight) << c.name << i;
        }
        // The lock itself has to be saved and restored as well, on that single lead-in.
        EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                [](const Lead &p_lead) { return p_lead.locked; }),
                  1);
    }
}

TEST(LoadTubeFileTest, AFileThatCannotBeReadLeavesTheDocument)
{
    QTemporaryDir folder;
    TubeBuilder square(300, 0, 0);
    ASSERT_TRUE(square.BuildRectTube(40, 40, 4, 2));
    auto document = BuiltPart(square);
    // Counted before the failed load, to show that the groups built earlier are still there
    // afterwards.
    const size_t groups = document->GetContourGroups().size();
    EXPECT_FALSE(LoadTubeFile(document, folder.filePath(QStringLiteral("missing.tbf"))));
    EXPECT_EQ(document->GetContourGroups().size(), groups);
    EXPECT_TRUE(document->GetTubeCore().Name().isEmpty());
}
