/*
 * Fills part documents and makes them the one on display. Most entry points build or read into a
 * fresh CTubeDocument and return false before anything is swapped if that fails; cutting a model
 * works on the document handed in. Success ends in SetDocument for the axonometric view or
 * SetDocumentTopView for flat pieces, and both go through ShowDocument, which replaces m_document
 * and m_machine together. Sorting, where a path has it, comes before showing. Saving and traces
 * work on documents already held. Showing, saving and tracing use m_view unchecked, so the view
 * must still exist.
 */
#include "view/GraphService.h"

#include "Graph/ContourGroup.h"
#include "Graph/LoadTubeFile.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "arvola/SettingsRegistry.h"
#include "import/DxfReader.h"
#include "import/HoleCutting.h"
#include "import/IgesTubeRecognizer.h"
#include "import/SolidModelImporter.h"
#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"
#include "import/HoleWireCreator.h"
#include "import/TubeBuilder.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/FlatShapeToDocument.h"
#include "view/Graph3DWidget.h"
#include "view/TubeMachine.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <V3d_View.hxx>

#include <QFile>
#include <QSet>

#include <exception>

namespace {

// Both limits bound how far drawn facets may stray from the true curve, the first relative to the
// size of the shape, the second as an angle. Smaller values give smoother tubes but more triangles
// to compute and draw.
constexpr double ViewDeviationCoefficient = 1e-4;
constexpr double ViewDeviationAngle = 0.0017453292519943296; // 0.1 degree
constexpr double DegreesToRadians = 0.017453292519943295;
// Consecutive trace points closer than this give no edge.
constexpr double SameTracePoint = 1e-7;
// The layer the recorded machine path is drawn on.
constexpr int TraceLayer = 2;
// The determination piece whose trace is shown on a round tube.
constexpr int RoundTraceShape = 2;

// End cuts: a round hole of the tube's size at its start (and end), by
// angle on round tubes, on the third side of rectangular ones.
constexpr double EndCutAngle = 90.0;
constexpr int EndCutSide = 3;
constexpr double RectEndCutClearance = 0.001;
// The trajectory test piece: a short round tube of 1 mm wall, its hole in
// the middle; the end contours are the groups shorter than this along it.
constexpr double TestPieceWall = 1.0;
// Length of tube left on each side of the test hole. NewErrorTestTube uses it for the tube length
// and again for the hole position, which keeps the hole centred.
constexpr double TestPieceMargin = 0.1;
constexpr double EndContourSpan = 1.0;

// Only a count of exactly 2 makes a pair of cuts; other counts give a single one. With p_length
// 100 and p_count 2 the array has two holes 100 apart, one at each end of the tube. p_size is the
// tube radius for round tubes and the width for rectangular ones, as the two callers pass it.
HolePositionInfo EndCutPlacement(int p_tubeType, double p_size, double p_length, int p_count)
{
    HolePositionInfo placement;
    placement.m_tubeType = p_tubeType;
    placement.m_position = p_tubeType == CircleTube ? EndCutAngle : 0.0;
    placement.m_sideIndex = EndCutSide;
    placement.m_size = p_size;
    placement.m_option = 1;
    placement.m_arrayEnabled = p_count == 2;
    placement.m_yCount = p_count == 2 ? 2 : 1;
    placement.m_yStep = p_length;
    // The cut goes through the whole section.
    placement.m_throughHole = true;
    return placement;
}

// The values are what callers of OpenModelFile pass as a plain int, so the numbers must not
// change. Only RevolutionModel selects SolidModelImporter; the other three go to
// IgesTubeRecognizer, which gets the number itself.
enum ModelTubeType { NormalModel = 0, ProfileModel = 1, RevolutionModel = 2, SpecialModel = 3 };

// Gives the path as bytes in the encoding Qt uses for file names on this platform, for the calls
// that take a std::string. Text meant for the operator should use the QString instead.
std::string LocalPath(const QString &p_path)
{
    return QFile::encodeName(p_path).toStdString();
}

} // namespace

// p_view must not be null, since its context is used at once. The service starts with an empty
// document and a matching machine, so Document and TubeMachine return objects before the first
// part is opened. The deviation limits are set before the document is given the context.
CGraphService::CGraphService(CGraph3DWidget *p_view)
    : m_view(p_view)
{
    const opencascade::handle<AIS_InteractiveContext> &context = m_view->Context();
    context->SetDeviationCoefficient(ViewDeviationCoefficient);
    context->SetDeviationAngle(ViewDeviationAngle);
    m_document = std::make_shared<CTubeDocument>();
    m_machine = std::make_shared<CTubeMachine>(m_document);
    m_document->SetContext(context);
    m_view->BindGraphService(this);
    // The window holding the view may go first (the program's exit).
    connect(m_view, &QObject::destroyed, this, [this] { m_view = nullptr; });
}

CGraphService::~CGraphService()
{
    // m_view is null if the view was destroyed first. The second test leaves the binding alone
    // when another service has since been bound to the same view.
    if (m_view && m_view->GraphService() == this)
        m_view->BindGraphService(nullptr);
}

// The switches are read at the moment of the call, so a switch changed later has no effect on a
// shown document until its flags are set again. With all switches off the result is
// AlwaysShownFlags alone.
int CGraphService::DisplayFlagsFromSwitches()
{
    const CSysPara &para = *GetSysPara();
    int flags = AlwaysShownFlags;
    if (para.m_showPathStart)
        flags |= CTubeDocument::ShowStartPoints;
    if (para.m_showPathDirection)
        flags |= CTubeDocument::ShowDirectionArrows;
    if (para.m_showPathIndex)
        flags |= CTubeDocument::ShowSortNumbers;
    if (para.m_showJumpPath)
        flags |= CTubeDocument::ShowTravelLines;
    if (para.m_showCrossSection)
        flags |= CTubeDocument::ShowSectionOutline;
    if (para.m_processViewMode)
        flags |= CTubeDocument::ShowContourFlag;
    if (para.m_p3DViewMode)
        flags |= CTubeDocument::ShowShadedBody;
    if (para.m_wireViewMode)
        flags |= CTubeDocument::ShowWireframeBody;
    return flags;
}

int CGraphService::AutoSortMode()
{
    return AutoSortMode(GetSortType(), GetIsAutoSortBySurface());
}

int CGraphService::AutoSortMode(int p_sortType, bool p_bySurface)
{
    // Type 0 gives 6 - 1 - 4 = 1 along the tube and 6 - 1 = 5 by surface; any other type gives 6 -
    // 4 = 2 and 6. Callers hand the number straight to CTubeDocument::AutoSort.
    return 6 - (p_sortType == 0 ? 1 : 0) - (p_bySurface ? 0 : 4);
}

// The previous document is hidden here, while m_document still refers to it; after ShowDocument
// has replaced the pointer it could no longer be reached from here. The document passed in may be
// the current one.
void CGraphService::SetDocument(std::shared_ptr<CTubeDocument> p_document)
{
    m_view->Clear();
    const int flags = DisplayFlagsFromSwitches();
    if (m_document && !m_document->GetContext().IsNull())
        m_document->DisplayAll(false);
    ShowDocument(std::move(p_document), flags);
    FitAxonometric();
}

// Uses the fixed TopViewFlags instead of the operator's switches. Unlike SetDocument it neither
// clears the view nor hides the previous document, which is why the caller has to do so.
void CGraphService::SetDocumentTopView(std::shared_ptr<CTubeDocument> p_document)
{
    ShowDocument(std::move(p_document), TopViewFlags);
    FitTop();
}

// p_document must not be null. The order matters: a document that already has a context is hidden
// in that one before it gets this view's, and the flags are set before DisplayAll(true) draws by
// them. The machine is made anew because it is tied to one document; anyone still holding the
// earlier TubeMachine pointer keeps a machine for the earlier document.
void CGraphService::ShowDocument(std::shared_ptr<CTubeDocument> p_document, int p_flags)
{
    m_document = std::move(p_document);
    m_machine = std::make_shared<CTubeMachine>(m_document);
    m_view->BindGraphService(this);
    if (!m_document->GetContext().IsNull())
        m_document->DisplayAll(false);
    m_document->SetContext(m_view->Context());
    m_document->SetDisplayFlags(p_flags);
    m_document->DisplayAll(true);
}

void CGraphService::FitAxonometric()
{
    // Redrawn, not DisplayAll: that would show what hidden contours keep.
    m_view->Context()->UpdateCurrentViewer();
    const opencascade::handle<V3d_View> &view = m_view->View();
    view->SetProj(V3d_XposYnegZpos);
    view->ZFitAll(1.0);
    view->FitAll(0.2, true);
}

void CGraphService::FitTop()
{
    // Redrawn, not DisplayAll: that would show what hidden contours keep.
    m_view->Context()->UpdateCurrentViewer();
    const opencascade::handle<V3d_View> &view = m_view->View();
    view->SetProj(V3d_Zpos);
    view->ZFitAll(1.0);
    view->FitAll(0.2, true);
}

// ---- new parts ----

template <class Build>
bool CGraphService::ShowNewPart(double p_length, double p_leftAngle, double p_rightAngle, Build p_build)
{
    // Angles arrive in degrees and the builder gets radians, so 45 becomes about 0.785. p_build
    // adds the section and returns false when the sizes give no body, in which case no document is
    // created and the current one stays.
    TubeBuilder builder(p_length, p_leftAngle * DegreesToRadians, p_rightAngle * DegreesToRadians);
    if (!p_build(builder))
        return false;
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    // Sorted before it is shown, so that sort numbers and travel lines are drawn for the final
    // order.
    document->AutoSort(AutoSortMode());
    SetDocument(document);
    return true;
}

bool CGraphService::NewRoundTube(double p_radius, double p_length, double p_leftAngle, double p_rightAngle)
{
    // The wall setting is read on each call, so a changed setting applies to the next new tube and
    // not to parts already built.
    return NewRoundTube(p_radius, p_length, p_leftAngle, p_rightAngle, GetSysPara()->m_shapeTubeThickness);
}

bool CGraphService::NewRoundTube(double p_radius, double p_length, double p_leftAngle, double p_rightAngle,
                                 double p_thickness)
{
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle,
                       [&](TubeBuilder &p_builder) { return p_builder.BuildRoundTube(p_radius, p_thickness); });
}

bool CGraphService::NewRectTube(double p_width, double p_height, double p_chamferRadius, double p_length,
                                double p_leftAngle, double p_rightAngle, double p_thickness)
{
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle, [&](TubeBuilder &p_builder) {
        return p_builder.BuildRectTube(p_width, p_height, p_chamferRadius, p_thickness);
    });
}

bool CGraphService::NewObroundTube(double p_width, double p_height, double p_length, double p_leftAngle,
                                   double p_rightAngle)
{
    const double thickness = GetSysPara()->m_shapeTubeThickness;
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle, [&](TubeBuilder &p_builder) {
        return p_builder.BuildObroundTube(p_width, p_height, thickness);
    });
}

// This section and the U and H sections below do not use m_shapeTubeThickness; their sizes go to
// the builder unchanged and in the same order.
bool CGraphService::NewLShapeTube(double p_a, double p_b, double p_c, double p_d, double p_chamferRadius,
                                  double p_length, double p_leftAngle, double p_rightAngle)
{
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle, [&](TubeBuilder &p_builder) {
        return p_builder.BuildLTube(p_a, p_b, p_c, p_d, p_chamferRadius);
    });
}

bool CGraphService::NewUShapeTube(double p_a, double p_b, double p_c, double p_d, double p_e, double p_f,
                                  double p_chamferRadius1, double p_chamferRadius2, double p_length,
                                  double p_leftAngle, double p_rightAngle)
{
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle, [&](TubeBuilder &p_builder) {
        return p_builder.BuildUTube(p_a, p_b, p_c, p_d, p_e, p_f, p_chamferRadius1, p_chamferRadius2);
    });
}

bool CGraphService::NewHShapeTube(double p_a, double p_b, double p_c, double p_d, double p_chamferRadius,
                                  double p_length, double p_leftAngle, double p_rightAngle)
{
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle, [&](TubeBuilder &p_builder) {
        return p_builder.BuildHBeam(p_a, p_b, p_c, p_d, p_chamferRadius);
    });
}

// p_builder must already hold the body, since only the holes are added here. p_outline draws the
// hole contour when BuildWithHoles asks for it. The exceptions of that call are not caught, and
// then as on false SetDocument is not reached.
bool CGraphService::ShowCutPart(TubeBuilder &p_builder, std::shared_ptr<CTubeDocument> p_document,
                                const std::function<void(HoleWireCreator &)> &p_outline,
                                const HolePositionInfo &p_placement)
{
    if (!BuildWithHoles(p_builder, *p_document, p_outline, p_placement))
        return false;
    p_document->AutoSort(AutoSortMode());
    SetDocument(p_document);
    return true;
}

// The hole has the radius of the tube itself. Both angles are 0, so the ends are square before the
// cut shapes them.
bool CGraphService::NewRoundTubeRoundEndCut(double p_radius, double p_length, int p_count)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    if (!builder.BuildRoundTube(p_radius, GetSysPara()->m_shapeTubeThickness))
        return false;
    return ShowCutPart(builder, std::make_shared<CTubeDocument>(),
                       [&](HoleWireCreator &p_outline) { p_outline.CreateRoundHole(p_radius); },
                       EndCutPlacement(CircleTube, p_radius, p_length, p_count));
}

bool CGraphService::NewRectTubeRoundEndCut(double p_width, double p_height, double p_chamferRadius,
                                           double p_length, int p_count)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    if (!builder.BuildRectTube(p_width, p_height, p_chamferRadius, GetSysPara()->m_shapeTubeThickness))
        return false;
    // Slightly more than half the height, so the hole reaches past both edges of the side: a
    // height of 40 gives a radius of 20.001. The placement gets the width as its size, not the
    // height.
    const double radius = p_height / 2 + RectEndCutClearance;
    return ShowCutPart(builder, std::make_shared<CTubeDocument>(),
                       [&](HoleWireCreator &p_outline) { p_outline.CreateRoundHole(radius); },
                       EndCutPlacement(RectangleTube, p_width, p_length, p_count));
}

bool CGraphService::NewRoundTubeProfileEndCut(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                                              double p_radius, double p_length, double p_thickness)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    if (!builder.BuildRoundTube(p_radius, p_thickness))
        return false;
    return ShowCutPart(builder, std::make_shared<CTubeDocument>(),
                       [&](HoleWireCreator &p_outline) { p_outline.Create(p_hole); }, p_placement);
}

bool CGraphService::NewRectTubeProfileEndCut(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                                             double p_width, double p_height, double p_chamferRadius,
                                             double p_length, double p_thickness)
{
    TubeBuilder builder(p_length, 0.0, 0.0);
    if (!builder.BuildRectTube(p_width, p_height, p_chamferRadius, p_thickness))
        return false;
    return ShowCutPart(builder, std::make_shared<CTubeDocument>(),
                       [&](HoleWireCreator &p_outline) { p_outline.Create(p_hole); }, p_placement);
}

bool CGraphService::NewModelTubeWithCuts(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                                         std::shared_ptr<CTubeDocument> p_document, double p_length)
{
    // p_document is both the source of the body and the target of the cuts, so no second document
    // exists. m_keepsPartsEnds has to be set before ShowCutPart, which does the building.
    TubeBuilder builder(p_length, 0.0, 0.0);
    if (!builder.InitFromDocument(p_document))
        return false;
    // The cuts go into the part itself, which stays one part.
    builder.m_keepsPartsEnds = true;
    return ShowCutPart(builder, p_document,
                       [&](HoleWireCreator &p_outline) { p_outline.Create(p_hole); }, p_placement);
}

bool CGraphService::NewErrorTestTube(double p_holeRadius, double p_tubeRadius)
{
    // For a hole radius of 5 the tube is 2 * (5 + 0.1) = 10.2 long and the hole centre lies at
    // 5.1, its middle, with 0.1 of tube left on either side.
    TubeBuilder builder(2 * (p_holeRadius + TestPieceMargin), 0.0, 0.0);
    if (!builder.BuildRoundTube(p_tubeRadius, TestPieceWall))
        return false;
    HolePositionInfo placement;
    placement.m_tubeType = CircleTube;
    placement.m_position = EndCutAngle;
    placement.m_yDistance = p_holeRadius + TestPieceMargin;
    placement.m_size = p_tubeRadius;
    // Through the upper wall only: as deep as the tube's radius.
    placement.m_holeDepth = p_tubeRadius;
    auto document = std::make_shared<CTubeDocument>();
    if (!BuildWithHoles(builder, *document,
                        [&](HoleWireCreator &p_outline) { p_outline.CreateRoundHole(p_holeRadius); },
                        placement))
        return false;
    // The two end contours of the short tube go; the hole stays.
    for (const auto &group : document->GetContourGroups()) {
        // Y runs along the tube. A square end contour has almost no extent in Y and falls below 1,
        // while a hole of radius 5 spans about 10 and stays. The hole must therefore span at least
        // 1 along the tube to be kept. A group with an empty box is taken out too.
        const Bnd_Box box = group->GetCutPathBox();
        if (box.IsVoid() || box.CornerMax().Y() - box.CornerMin().Y() < EndContourSpan)
            document->TakeGroup(group->GetGuid());
    }
    SetDocumentTopView(document);
    return true;
}

// Returns true in every case, so that callers can chain it after the build step with &&; a failed
// build then never gets here. The outline is committed without sorting.
bool CGraphService::ShowFlatOutline(TubeBuilder &p_builder)
{
    auto document = std::make_shared<CTubeDocument>();
    p_builder.CommitToDocument(document.get());
    SetDocumentTopView(document);
    return true;
}

bool CGraphService::NewRoundOutline(double p_radius)
{
    TubeBuilder builder;
    return builder.BuildRoundOutline(p_radius) && ShowFlatOutline(builder);
}

bool CGraphService::NewRectPlate(double p_width, double p_height, double p_cornerRadius)
{
    TubeBuilder builder;
    return builder.BuildRectPlate(p_width, p_height, p_cornerRadius) && ShowFlatOutline(builder);
}

// ---- files ----

bool CGraphService::OpenTubeFile(const QString &p_path, QString *p_reason)
{
    auto document = std::make_shared<CTubeDocument>();
    if (!LoadTubeFile(document, p_path, p_reason))
        return false;
    // AutoSort is not called here, unlike for models and drawings, so the cut order is the one
    // LoadTubeFile leaves.
    SetDocument(document);
    return true;
}

bool CGraphService::OpenModelFile(const QString &p_path, int p_stretchDirection, int p_tubeType,
                                  QString *p_reason)
{
    auto document = std::make_shared<CTubeDocument>();
    // Stays false for a tube type outside 0 to 3, which is thus refused without reading the file.
    // Only the IGES recognizer is given p_reason; in the other cases a refusal leaves the caller's
    // text as it was.
    bool loaded = false;
    if (p_tubeType == RevolutionModel) {
        SolidModelImporter importer;
        loaded = importer.Import(p_path, p_stretchDirection, document.get());
    } else if (p_tubeType == NormalModel || p_tubeType == ProfileModel || p_tubeType == SpecialModel) {
        IgesTubeRecognizer recognizer;
        loaded = recognizer.OpenIgesTube(p_path, p_stretchDirection, p_tubeType, document.get(), p_reason);
    }
    if (!loaded)
        return false;
    document->AutoSort(AutoSortMode());
    SetDocument(document);
    return true;
}

bool CGraphService::ImportDxf(const QString &p_path, QString *p_reason)
{
    auto document = std::make_shared<CTubeDocument>();
    if (!ImportDxfAsFlatPart(p_path, document.get(), p_reason))
        return false;
    document->AutoSort(AutoSortMode());
    SetDocument(document);
    return true;
}

bool CGraphService::SaveDocument(const QString &p_path, QString *p_reason)
{
    return SaveDocumentAs(m_document, p_path, p_reason);
}

bool CGraphService::SaveDocumentAs(const std::shared_ptr<CTubeDocument> &p_document, const QString &p_path,
                                   QString *p_reason)
{
    QString reason;
    // The name is changed only after the file has been written, so a failed save leaves the
    // document under its former name.
    if (!p_document->SaveToFile(LocalPath(p_path), reason)) {
        if (p_reason != nullptr)
            *p_reason = reason;
        return false;
    }
    // The label shows the file the document now belongs to.
    p_document->GetTubeCore().SetName(p_path);
    // Redraws the label of the current document. If p_document is a different one, its name is set
    // but nothing about it changes on screen.
    RefreshInfoLabel();
    return true;
}

void CGraphService::RefreshInfoLabel()
{
    // The label is taken off and put on again so that it is made from the present name; the viewer
    // is then updated once for both steps.
    m_document->DisplayInfoLabel(false);
    m_document->DisplayInfoLabel(true);
    m_view->Context()->UpdateCurrentViewer();
}

void CGraphService::AddTraceContour(std::vector<gp_Pnt> p_points)
{
    BRep_Builder builder;
    TopoDS_Compound trace;
    builder.MakeCompound(trace);
    // Starting at 1 makes an empty list or a single point give no edges. Coincident neighbours are
    // skipped because MakeEdge cannot build a line between equal points and Edge() would then
    // throw: points at 0, 0 and 5 give one edge.
    for (size_t i = 1; i < p_points.size(); ++i) {
        if (p_points[i - 1].Distance(p_points[i]) > SameTracePoint)
            builder.Add(trace, BRepBuilderAPI_MakeEdge(p_points[i - 1], p_points[i]).Edge());
    }
    // The trace is the group the document did not hold before: with two or
    // more groups held (a second determination on one piece), a group that
    // merely differs from the last one may be an old one.
    QSet<QString> guidsBefore;
    for (const auto &group : m_document->GetContourGroups())
        guidsBefore.insert(group->GetGuid());
    FlatShapeToDocument(trace, m_document.get());
    for (const auto &group : m_document->GetContourGroups()) {
        // The first group with an unknown id is taken as the trace and the search ends there. If
        // the points added no group, m_traceGroupId keeps its earlier value.
        if (guidsBefore.contains(group->GetGuid()))
            continue;
        if (group->GetParent()) {
            group->GetParent()->SetLayer(TraceLayer);
            group->GetParent()->UpdateDisplayStyle();
        }
        m_traceGroupId = group->GetGuid();
        break;
    }
    // Everything is hidden before the tube type changes and shown again afterwards, so the
    // presentations are made for the new type and the new layer style.
    m_document->DisplayAll(false);
    if (GetSysPara()->m_trajectoryTestShape == RoundTraceShape)
        m_document->GetTubeCore().SetType(CircleTube);
    m_document->DisplayAll(true);
    FitTop();
}

bool ImportDxfAsFlatPart(const QString &p_path, CTubeDocument *p_document, QString *p_reason)
{
    QString reason;
    try {
        // Comes before the file is read, so p_document loses its presentations even when the
        // import fails. ImportDxf passes a new document and thereby keeps the current part on
        // screen.
        p_document->EraseAll();
        const DxfReader reader(LocalPath(p_path));
        if (FlatShapeToDocument(reader.Shape(), p_document))
            return true;
        // The reader is asked for its failure only when its shape gave no contour. An empty source
        // means it has no specific problem to report, and a general sentence with the file name is
        // used.
        const DxfProblems::Problem failure = reader.Failure(p_path);
        reason = failure.source.isEmpty()
                     ? QObject::tr("No contour can be made of the drawing %1.").arg(p_path)
                     : DxfProblems::Text(failure);
    } catch (const Standard_Failure &failure) {
        // Open CASCADE failures and standard exceptions both end as a reason and a false result
        // instead of reaching the caller. Their texts are decoded differently, the first as UTF-8,
        // the second in the local 8-bit encoding.
        reason = QString::fromUtf8(failure.GetMessageString());
    } catch (const std::exception &failure) {
        reason = QString::fromLocal8Bit(failure.what());
    }
    if (p_reason != nullptr)
        *p_reason = reason;
    return false;
}
