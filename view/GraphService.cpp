#include "view/GraphService.h"

#include "Graph/ContourGroup.h"
#include "Graph/LoadTubeFile.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "arvola/SettingsRegistry.h"
#include "import/DxfReader.h"
#include "import/IgesTubeRecognizer.h"
#include "import/SolidModelImporter.h"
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

#include <exception>

namespace {

constexpr double ViewDeviationCoefficient = 1e-4;
constexpr double ViewDeviationAngle = 0.0017453292519943296; // 0.1 degree
constexpr double DegreesToRadians = 0.017453292519943295;
// Consecutive trace points closer than this give no edge.
constexpr double SameTracePoint = 1e-7;
// The layer the recorded machine path is drawn on.
constexpr int TraceLayer = 2;
// The determination piece whose trace is shown on a round tube.
constexpr int RoundTraceShape = 2;

enum ModelTubeType { NormalModel = 0, ProfileModel = 1, RevolutionModel = 2, SpecialModel = 3 };

std::string LocalPath(const QString &p_path)
{
    return QFile::encodeName(p_path).toStdString();
}

} // namespace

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
}

CGraphService::~CGraphService()
{
    if (m_view->GraphService() == this)
        m_view->BindGraphService(nullptr);
}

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
    return 6 - (GetSortType() == 0 ? 1 : 0) - (GetIsAutoSortBySurface() ? 0 : 4);
}

void CGraphService::SetDocument(std::shared_ptr<CTubeDocument> p_document)
{
    m_view->Clear();
    const int flags = DisplayFlagsFromSwitches();
    if (m_document && !m_document->GetContext().IsNull())
        m_document->DisplayAll(false);
    ShowDocument(std::move(p_document), flags);
    FitAxonometric();
}

void CGraphService::SetDocumentTopView(std::shared_ptr<CTubeDocument> p_document)
{
    ShowDocument(std::move(p_document), TopViewFlags);
    FitTop();
}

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
    m_view->Context()->DisplayAll(true);
    const opencascade::handle<V3d_View> &view = m_view->View();
    view->SetProj(V3d_XposYnegZpos);
    view->ZFitAll(1.0);
    view->FitAll(0.2, true);
}

void CGraphService::FitTop()
{
    m_view->Context()->DisplayAll(true);
    const opencascade::handle<V3d_View> &view = m_view->View();
    view->SetProj(V3d_Zpos);
    view->ZFitAll(1.0);
    view->FitAll(0.2, true);
}

// ---- new parts ----

template <class Build>
bool CGraphService::ShowNewPart(double p_length, double p_leftAngle, double p_rightAngle, Build p_build)
{
    TubeBuilder builder(p_length, p_leftAngle * DegreesToRadians, p_rightAngle * DegreesToRadians);
    if (!p_build(builder))
        return false;
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    document->AutoSort(AutoSortMode());
    SetDocument(document);
    return true;
}

bool CGraphService::NewRoundTube(double p_radius, double p_length, double p_leftAngle, double p_rightAngle)
{
    const double thickness = GetSysPara()->m_shapeTubeThickness;
    return ShowNewPart(p_length, p_leftAngle, p_rightAngle,
                       [&](TubeBuilder &p_builder) { return p_builder.BuildRoundTube(p_radius, thickness); });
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

// ---- files ----

bool CGraphService::OpenTubeFile(const QString &p_path, QString *p_reason)
{
    auto document = std::make_shared<CTubeDocument>();
    if (!LoadTubeFile(document, p_path, p_reason))
        return false;
    SetDocument(document);
    return true;
}

bool CGraphService::OpenModelFile(const QString &p_path, int p_stretchDirection, int p_tubeType)
{
    auto document = std::make_shared<CTubeDocument>();
    bool loaded = false;
    if (p_tubeType == RevolutionModel) {
        SolidModelImporter importer;
        loaded = importer.Import(p_path, p_stretchDirection, document.get());
    } else if (p_tubeType == NormalModel || p_tubeType == ProfileModel || p_tubeType == SpecialModel) {
        IgesTubeRecognizer recognizer;
        loaded = recognizer.OpenIgesTube(p_path, p_stretchDirection, p_tubeType, document.get());
    }
    if (!loaded)
        return false;
    document->AutoSort(AutoSortMode());
    SetDocument(document);
    return true;
}

bool CGraphService::ImportDxf(const QString &p_path)
{
    auto document = std::make_shared<CTubeDocument>();
    if (!ImportDxfAsFlatPart(p_path, document.get()))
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
    if (!p_document->SaveToFile(LocalPath(p_path), reason)) {
        if (p_reason != nullptr)
            *p_reason = reason;
        return false;
    }
    // The label shows the file the document now belongs to.
    p_document->GetTubeCore().SetName(p_path);
    RefreshInfoLabel();
    return true;
}

void CGraphService::RefreshInfoLabel()
{
    m_document->DisplayInfoLabel(false);
    m_document->DisplayInfoLabel(true);
    m_view->Context()->UpdateCurrentViewer();
}

void CGraphService::AddTraceContour(std::vector<gp_Pnt> p_points)
{
    BRep_Builder builder;
    TopoDS_Compound trace;
    builder.MakeCompound(trace);
    for (size_t i = 1; i < p_points.size(); ++i) {
        if (p_points[i - 1].Distance(p_points[i]) > SameTracePoint)
            builder.Add(trace, BRepBuilderAPI_MakeEdge(p_points[i - 1], p_points[i]).Edge());
    }
    const auto groupsBefore = m_document->GetContourGroups();
    const QString lastGuid = groupsBefore.empty() ? QString() : groupsBefore.back()->GetGuid();
    FlatShapeToDocument(trace, m_document.get());
    for (const auto &group : m_document->GetContourGroups()) {
        if (group->GetGuid() == lastGuid)
            continue;
        if (group->GetParent()) {
            group->GetParent()->SetLayer(TraceLayer);
            group->GetParent()->UpdateDisplayStyle();
        }
        m_traceGroupId = group->GetGuid();
        break;
    }
    m_document->DisplayAll(false);
    if (GetSysPara()->m_trajectoryTestShape == RoundTraceShape)
        m_document->GetTubeCore().SetType(CircleTube);
    m_document->DisplayAll(true);
    FitTop();
}

bool ImportDxfAsFlatPart(const QString &p_path, CTubeDocument *p_document)
{
    try {
        p_document->EraseAll();
        const DxfReader reader(LocalPath(p_path));
        return FlatShapeToDocument(reader.Shape(), p_document);
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
    return false;
}
