#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "IgesTestSupport.h"
#include "NestFixtures.h"
#include "PolylineFixture.h"
#include "ThrownMessage.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

using EntityPtr = std::shared_ptr<CTubeNestEntity>;

// The Y of the cut-offs of a placed copy, lowest first.
std::vector<Bnd_Box> CutOffBoxes(const CTubeDocument &p_document)
{
    std::vector<Bnd_Box> boxes;
    for (const auto &group : p_document.GetContourGroups()) {
        if (group->GetParent()->IsCutOff())
            boxes.push_back(group->GetParent()->GetCutPath().BoundingBox());
    }
    std::sort(boxes.begin(), boxes.end(), [](const Bnd_Box &p_a, const Bnd_Box &p_b) {
        return p_a.CornerMin().Y() < p_b.CornerMin().Y();
    });
    return boxes;
}

// A point of the first face of the part's section, at the share of its way.
gp_Pnt2d PointOnFace(const CTubeDocument &p_part, double p_share)
{
    const Handle(Geom2d_Curve) face = p_part.GetTubeCore().FaceCurves().curves.front();
    return face->Value(face->FirstParameter() +
                       p_share * (face->LastParameter() - face->FirstParameter()));
}

class NestEngineTest : public ::testing::Test
{
protected:
    // Offers the part with the plan count, unchecked.
    EntityPtr Offer(const std::shared_ptr<CTubeDocument> &p_part, int p_planCount)
    {
        engine.AddDocument(p_part, p_planCount);
        return engine.entities.back();
    }
    void NestAll(int p_maxTubeCount, double p_tubeLength, double p_gap)
    {
        engine.Nest(engine.entities, p_maxTubeCount, p_tubeLength, p_gap);
    }
    size_t ElementCount(size_t p_result) const
    {
        return engine.results[p_result]->NestElements().size();
    }

    TubeNestEngine engine;
};

} // namespace

// Against the stock tube (the first part's), the type, then the width, the
// height and the corner radius decide, in this order.
TEST_F(NestEngineTest, IntakeComparesTheTubeInTheFixedOrder)
{
    ASSERT_EQ(engine.ImportDocument(MakeSquarePart(100)), 0);
    struct Case
    {
        const char *what;
        std::shared_ptr<CTubeDocument> part;
        int code;
    };
    const Case cases[] = {
        {"round tube", MakeRoundPart(100), 3},
        {"wider", MakeRectanglePart(50, 40, 4, 100), 4},
        {"wider and higher", MakeRectanglePart(50, 50, 4, 100), 4},
        {"higher", MakeRectanglePart(40, 50, 4, 100), 5},
        {"other corners", MakeRectanglePart(40, 40, 6, 100), 6},
        {"same tube", MakeSquarePart(300), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(engine.ImportDocument(c.part), c.code) << c.what;
    ASSERT_EQ(engine.entities.size(), 2u);
    EXPECT_EQ(engine.entities[1]->GetPlanCount(), 1);
}

TEST_F(NestEngineTest, OneDocumentIsOneEntity)
{
    const auto part = MakeSquarePart(100);
    EXPECT_EQ(engine.ImportDocument(part), 0);
    EXPECT_EQ(engine.ImportDocument(part), 0);
    EXPECT_EQ(engine.AddDocument(part, 7), 0);
    ASSERT_EQ(engine.entities.size(), 1u);
    EXPECT_EQ(engine.entities[0]->GetPlanCount(), 1);
    EXPECT_EQ(engine.AddDocument(MakeSquarePart(100), 7), 0);
    ASSERT_EQ(engine.entities.size(), 2u);
    EXPECT_EQ(engine.entities[1]->GetPlanCount(), 7);
}

// The part file is read by its path as given; only its ending is matched in
// any case.  Two reads of one file are two entities.
TEST_F(NestEngineTest, PartFilesAreReadByTheirPathAsGiven)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Frame Part.TBF"));
    MakeSquarePart(100)->SaveToFile(saved.toStdString());
    const QString iges = folder.filePath(QStringLiteral("ROUND.IGS"));
    ASSERT_TRUE(QFile::copy(iges_test::PartsDir() + QStringLiteral("/round_z.igs"), iges));

    EXPECT_EQ(engine.ReadNestEntity(saved, 3, 0), 0);
    EXPECT_EQ(engine.ReadNestEntity(saved, 3, 0), 0);
    ASSERT_EQ(engine.entities.size(), 2u);
    EXPECT_NE(engine.entities[0]->Document(), engine.entities[1]->Document());
    EXPECT_EQ(engine.entities[0]->Document()->GetTubeCore().Name(), saved);
    EXPECT_EQ(engine.ReadNestEntity(iges, 3, 0), 3);

    TubeNestEngine rounds;
    EXPECT_EQ(rounds.ReadNestEntity(iges, 3, 0), 0);
    ASSERT_EQ(rounds.entities.size(), 1u);
    EXPECT_EQ(rounds.entities[0]->Document()->GetTubeCore().Type(), CircleTube);
}

TEST_F(NestEngineTest, PartFilesThatCannotBeReadAreReported)
{
    QTemporaryDir folder;
    // A revolution part is refused before the file is looked at.
    EXPECT_EQ(engine.ReadNestEntity(folder.filePath(QStringLiteral("shaft.igs")), 3, 2), 1);
    EXPECT_EQ(engine.ReadNestEntity(folder.filePath(QStringLiteral("missing.tbf")), 3, 0), 2);
    EXPECT_EQ(engine.ReadNestEntity(folder.filePath(QStringLiteral("missing.iges")), 3, 0), 2);
    EXPECT_TRUE(engine.entities.empty());
}

// A file of another kind is not read, whatever it holds: it is reported as
// such, and no empty part takes the stock's place to refuse the real ones.
TEST_F(NestEngineTest, AFileOfAnotherKindIsNotReadAndOffersNothing)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("frame.tbf"));
    MakeSquarePart(100)->SaveToFile(saved.toStdString());
    for (const char *name : {"part.step", "part.tbf.bak", "part", "part.dxf"}) {
        const QString other = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QFile::copy(saved, other)) << name;
        EXPECT_EQ(engine.ReadNestEntity(other, 3, 0), 2) << name;
    }
    EXPECT_TRUE(engine.entities.empty());
    EXPECT_EQ(engine.ReadNestEntity(saved, 3, 0), 0);
    EXPECT_EQ(engine.entities.size(), 1u);
}

// The reference is the first selected part; unselected parts take no part,
// and a part behind them is still compared.
TEST_F(NestEngineTest, TheCheckComparesEverySelectedPartWithTheFirstSelected)
{
    EXPECT_EQ(engine.CheckEntities(), 1);
    struct Case
    {
        const char *what;
        std::vector<std::pair<std::shared_ptr<CTubeDocument>, bool>> parts;
        int code;
    };
    const Case cases[] = {
        {"mismatch behind an unselected part",
         {{MakeSquarePart(100), true}, {MakeRoundPart(100), false}, {MakeRoundPart(100), true}},
         3},
        {"reference behind an unselected part",
         {{MakeRoundPart(100), false}, {MakeSquarePart(100), true}, {MakeSquarePart(200), true}},
         0},
        {"wider part", {{MakeSquarePart(100), true}, {MakeRectanglePart(50, 40, 4, 100), true}}, 4},
        {"none selected", {{MakeSquarePart(100), false}, {MakeRoundPart(100), false}}, 0},
    };
    for (const Case &c : cases) {
        TubeNestEngine checked;
        for (const auto &part : c.parts) {
            checked.AddDocument(part.first, 1);
            checked.entities.back()->SetSelected(part.second);
        }
        EXPECT_EQ(checked.CheckEntities(), c.code) << c.what;
    }
}

TEST_F(NestEngineTest, FlatCutOffsAreLaidExactlyTheGapApart)
{
    const EntityPtr entity = Offer(MakeSquarePart(100), 2);
    NestAll(10, 1000, 5);
    ASSERT_EQ(engine.results.size(), 1u);
    const std::vector<NestResultElement> elements = engine.results[0]->NestElements();
    ASSERT_EQ(elements.size(), 2u);
    const std::vector<Bnd_Box> first = CutOffBoxes(*elements[0].document);
    const std::vector<Bnd_Box> second = CutOffBoxes(*elements[1].document);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(first[0].CornerMin().Y(), 5.0, 1e-9);
    EXPECT_NEAR(second[0].CornerMin().Y() - first[1].CornerMax().Y(), 5.0, 1e-9);
    EXPECT_EQ(elements[0].entity, entity);
    EXPECT_EQ(entity->GetUseCount(), 2);
}

// Three wanted, two fit a tube: two tubes, then nothing is missing.
TEST_F(NestEngineTest, CopiesFillTubesUntilAllAreNested)
{
    const EntityPtr entity = Offer(MakeSquarePart(400), 3);
    NestAll(0, 900, 5);
    EXPECT_TRUE(engine.results.empty());
    NestAll(5, 900, 5);
    ASSERT_EQ(engine.results.size(), 2u);
    EXPECT_EQ(ElementCount(0), 2u);
    EXPECT_EQ(ElementCount(1), 1u);
    EXPECT_EQ(entity->GetUseCount(), 3);
    NestAll(5, 900, 5);
    EXPECT_EQ(engine.results.size(), 2u);
    // One more wanted later: placed on a further tube.
    entity->SetPlanCount(4);
    NestAll(5, 900, 5);
    ASSERT_EQ(engine.results.size(), 3u);
    EXPECT_EQ(ElementCount(2), 1u);
}

TEST_F(NestEngineTest, ATubeOnWhichNothingFitsAddsNoResult)
{
    const EntityPtr entity = Offer(MakeSquarePart(1000), 1);
    NestAll(5, 900, 5);
    EXPECT_TRUE(engine.results.empty());
    EXPECT_EQ(entity->GetUseCount(), 0);
    // Within the tube's allowance of 0.1 it fits.
    NestAll(5, 1005.05, 5);
    EXPECT_EQ(engine.results.size(), 1u);
}

// A part with one cut-off, with no group at all (the empty part of a fresh
// start) or with every contour disabled is refused with the engine's reason,
// whatever it has to order by.
TEST_F(NestEngineTest, APartWithoutTwoCutOffsIsRefused)
{
    struct Case
    {
        const char *what;
        std::function<void(CTubeDocument &)> strip;
    };
    const Case cases[] = {
        {"one cut-off",
         [](CTubeDocument &p_part) {
             for (const auto &group : p_part.GetContourGroups()) {
                 if (group->GetParent()->IsCutOff()) {
                     p_part.RemoveGroup(group->GetGuid());
                     return;
                 }
             }
         }},
        {"no group", [](CTubeDocument &p_part) { p_part.ClearGroups(); }},
        {"every contour disabled",
         [](CTubeDocument &p_part) {
             for (const auto &group : p_part.GetContourGroups())
                 for (const auto &contour : group->GetContours())
                     contour->SetEnableManu(false);
         }},
    };
    for (const Case &c : cases) {
        TubeNestEngine nesting;
        const auto part = MakeSquarePart(100);
        c.strip(*part);
        nesting.AddDocument(MakeSquarePart(100), 1);
        nesting.AddDocument(part, 1);
        EXPECT_EQ(MessageOf([&] { nesting.Nest(nesting.entities, 5, 1000, 5); }),
                  "Nestted tube need two cut-off contour.")
            << c.what;
        EXPECT_TRUE(nesting.results.empty()) << c.what;
    }
    TubeNestEngine empty;
    empty.AddDocument(std::make_shared<CTubeDocument>(), 1);
    EXPECT_EQ(MessageOf([&] { empty.Nest(empty.entities, 5, 1000, 5); }), "Nestted tube need two cut-off contour.");
}

// Longest first; the copies merged into one document sorted for cutting,
// marked as a nest result, as long as its contours.
TEST_F(NestEngineTest, AResultIsOneSortedDocumentOfThePlacedCopies)
{
    const auto shortPart = MakeSquarePart(100);
    const auto longPart = MakeSquarePart(200);
    const auto middlePart = MakeSquarePart(150);
    Offer(shortPart, 1);
    Offer(longPart, 1);
    Offer(middlePart, 1);
    NestAll(5, 1000, 5);
    ASSERT_EQ(engine.results.size(), 1u);
    const TubeNestResult &result = *engine.results[0];
    const std::vector<NestResultElement> elements = result.NestElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].entity->Document(), longPart);
    EXPECT_EQ(elements[1].entity->Document(), middlePart);
    EXPECT_EQ(elements[2].entity->Document(), shortPart);

    const std::shared_ptr<CTubeDocument> merged = result.Document();
    ASSERT_TRUE(merged);
    size_t groups = 0;
    for (const auto &part : {shortPart, longPart, middlePart})
        groups += part->GetContourGroups().size();
    EXPECT_EQ(merged->GetContourGroups().size(), groups);
    EXPECT_TRUE(merged->IsSorted());
    EXPECT_TRUE(merged->IsNestResult());
    EXPECT_NEAR(merged->GetTubeCore().TubeLength(), 5 + 200 + 5 + 150 + 5 + 100 - 5, 1e-6);
    EXPECT_NEAR(merged->GetTubeCore().TubeLength(), ContoursLength(*merged), 1e-9);
    EXPECT_EQ(result.GetShortCut().size(), QSize(280, 100));
    // The offered parts stay where they were.
    EXPECT_NEAR(ContoursLength(*shortPart), 100, 1e-6);
    EXPECT_FALSE(shortPart->IsNestResult());
}

// Parts whose ends close in towards each other follow each other turned
// or half a turn round: each part then starts where the last one's mitre
// leaves off, the gap further on.
TEST_F(NestEngineTest, MitredPartsNestIntoEachOther)
{
    const double mitre = 0.3;
    const auto part = MakeSquarePart(300, mitre, mitre);
    const double extent = ContoursLength(*part);
    Offer(part, 3);
    NestAll(5, 2000, 5);
    ASSERT_EQ(engine.results.size(), 1u);
    ASSERT_EQ(ElementCount(0), 3u);
    const double height = SquareSide * std::tan(mitre);
    EXPECT_NEAR(ContoursLength(*engine.results[0]->Document()), 3 * extent - 2 * height + 2 * 5,
                0.02);
}

// On an angle stock a long straight slit is cut the way the cut order goes
// (from the tube start with the default sort settings), whichever way it
// ran in the part and whether the part was placed turned or not.
TEST_F(NestEngineTest, LongSlitsOnAnAngleFollowTheCutOrder)
{
    // The slit is a group of its own, or the one child of a group whose
    // parent is a small closed cut beside it.
    for (const bool asChild : {false, true}) {
        int reversed = 0;
        for (const bool upwards : {true, false}) {
            const auto part = MakeAnglePart(300);
            const gp_Pnt2d onFace = PointOnFace(*part, 0.5);
            const double from = upwards ? 50 : 250;
            const double to = upwards ? 250 : 50;
            const auto slitGroup = part->CreateGroupFromEdges(MakePolyline(
                {gp_Pnt(onFace.X(), from, onFace.Y()), gp_Pnt(onFace.X(), to, onFace.Y())}));
            const std::shared_ptr<CTubeContour> slit = slitGroup->GetParent();
            if (asChild) {
                const gp_Pnt2d a = PointOnFace(*part, 0.2);
                const gp_Pnt2d b = PointOnFace(*part, 0.3);
                const auto host = part->CreateGroupFromEdges(MakePolyline(
                    {gp_Pnt(a.X(), 140, a.Y()), gp_Pnt(b.X(), 140, b.Y()), gp_Pnt(b.X(), 160, b.Y()),
                     gp_Pnt(a.X(), 160, a.Y()), gp_Pnt(a.X(), 140, a.Y())}));
                part->RemoveGroup(slitGroup->GetGuid());
                host->AddChild(slit);
            }
            TubeNestEngine nesting;
            nesting.AddDocument(part, 1);
            nesting.Nest(nesting.entities, 5, 1000, 5);
            ASSERT_EQ(nesting.results.size(), 1u);
            const auto placed = nesting.results[0]->NestElements().front().document;
            int slits = 0;
            for (const auto &group : placed->GetContourGroups()) {
                for (const auto &contour : group->GetContours()) {
                    if (contour->IsCutOff() || contour->IsClosed())
                        continue;
                    ++slits;
                    EXPECT_LT(contour->CutStartPoint().Y(), contour->CutEndPoint().Y()) << upwards << asChild;
                    reversed += contour->IsDirectionReverse() ? 1 : 0;
                }
            }
            EXPECT_EQ(slits, 1) << asChild;
            EXPECT_FALSE(slit->IsDirectionReverse());
        }
        EXPECT_EQ(reversed, 1) << asChild;
    }
}

// A section without a mirror axis: no part can be turned.  Cut-offs that
// meet too few lines leave no join either way; the part is placed by its
// boxes, unturned.
TEST_F(NestEngineTest, PartsThatCannotBeTurnedArePlacedUnturned)
{
    const auto part = MakeAnglePart(300, 60, 40);
    gp_Ax1 mirror;
    ASSERT_FALSE(part->GetTubeCore().SymmetryAxis(mirror));
    for (const auto &group : part->GetContourGroups()) {
        if (group->GetParent()->IsCutOff())
            part->RemoveGroup(group->GetGuid());
    }
    // Slanted cut-offs across one face only.
    const gp_Pnt2d from = PointOnFace(*part, 0.25);
    const gp_Pnt2d to = PointOnFace(*part, 0.75);
    for (const double y : {0.0, 300.0}) {
        part->CreateGroupFromEdges(
                MakePolyline({gp_Pnt(from.X(), y, from.Y()), gp_Pnt(to.X(), y + 10, to.Y())}))
            ->MarkCutOff();
    }
    Offer(part, 2);
    NestAll(1, 1000, 5);
    ASSERT_EQ(engine.results.size(), 1u);
    ASSERT_EQ(ElementCount(0), 2u);
    const std::vector<Bnd_Box> second = CutOffBoxes(*engine.results[0]->NestElements()[1].document);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[0].CornerMin().Y(), 5 + 310 + 5, 1e-6);
}

// Copies wanted are counted, not listed: a count of two thousand million
// fills one tube at once.
TEST_F(NestEngineTest, AHugeWantedCountFillsTubesWithoutListingEveryCopy)
{
    const EntityPtr entity = Offer(MakeSquarePart(100), 2000000000);
    NestAll(1, 1000, 5);
    ASSERT_EQ(engine.results.size(), 1u);
    EXPECT_EQ(ElementCount(0), 9u);
    EXPECT_EQ(entity->GetUseCount(), 9);
}
