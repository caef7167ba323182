#pragma once

#include "nc/Simulator.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CGraph3DWidget;
class HoleWireCreator;
struct HolePositionInfo;
struct HoleShapeInfo;
struct TubeBuilder;
class CTubeDocument;
class CTubeMachine;
class gp_Pnt;

// Owns the part document open in one 3D view and is the only way in which a
// document reaches a view: it builds new tube parts, opens ".tbf" files,
// IGES models and DXF drawings, saves, and whenever a document becomes
// current it shows it by the view switches with a machine presentation of
// its own and fits the view.  GUI thread only.
//
// Every open and import returns its outcome: a file that cannot be read
// leaves the current document shown as it was, so that the caller keeps its
// path and the operator's unsaved work.
class CGraphService : public QObject
{
    Q_OBJECT

public:
    // The display flags a shown document always has (file name and body labels).
    static constexpr int AlwaysShownFlags = 0x60;
    // The flat test pieces seen from above: contours, labels, start points.
    static constexpr int TopViewFlags = 0x261;

    explicit CGraphService(CGraph3DWidget *p_view);
    ~CGraphService() override;

    std::shared_ptr<CTubeDocument> Document() const { return m_document; }
    // Null once the view is gone.
    CGraph3DWidget *Widget() const { return m_view; }
    std::shared_ptr<CTubeMachine> TubeMachine() const { return m_machine; }
    QString TraceGroupId() const { return m_traceGroupId; }
    CSimulator &Simulator() { return m_simulator; }

    // Makes the document current and shows it in the axonometric view.
    void SetDocument(std::shared_ptr<CTubeDocument> p_document);
    // The same for the flat test pieces, seen from above; the caller clears
    // the view first.
    void SetDocumentTopView(std::shared_ptr<CTubeDocument> p_document);
    // The flags the view switches give a shown document.
    static int DisplayFlagsFromSwitches();
    // The cut order every new, opened and imported part gets: 1 or 2 along
    // the tube (ascending or descending), plus 4 surface by surface.
    static int AutoSortMode();
    static int AutoSortMode(int p_sortType, bool p_bySurface);

    // New parts from section sizes; inclinations in degrees.  False, the
    // current document kept, when the sizes build no body.
    // The round tube's wall is the new part's "Tube Thickness", unless given.
    bool NewRoundTube(double p_radius, double p_length, double p_leftAngle, double p_rightAngle);
    bool NewRoundTube(double p_radius, double p_length, double p_leftAngle, double p_rightAngle,
                      double p_thickness);
    bool NewRectTube(double p_width, double p_height, double p_chamferRadius, double p_length,
                     double p_leftAngle, double p_rightAngle, double p_thickness);
    bool NewObroundTube(double p_width, double p_height, double p_length, double p_leftAngle,
                        double p_rightAngle);
    bool NewLShapeTube(double p_a, double p_b, double p_c, double p_d, double p_chamferRadius,
                       double p_length, double p_leftAngle, double p_rightAngle);
    bool NewUShapeTube(double p_a, double p_b, double p_c, double p_d, double p_e, double p_f,
                       double p_chamferRadius1, double p_chamferRadius2, double p_length,
                       double p_leftAngle, double p_rightAngle);
    bool NewHShapeTube(double p_a, double p_b, double p_c, double p_d, double p_chamferRadius,
                       double p_length, double p_leftAngle, double p_rightAngle);

    // New parts with end cuts or a described hole.  False, the current
    // document kept, when the body or the outline cannot be made; the hole
    // maker's exceptions reach the caller.
    bool NewRoundTubeRoundEndCut(double p_radius, double p_length, int p_count);
    bool NewRectTubeRoundEndCut(double p_width, double p_height, double p_chamferRadius, double p_length,
                                int p_count);
    bool NewRoundTubeProfileEndCut(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                                   double p_radius, double p_length, double p_thickness);
    bool NewRectTubeProfileEndCut(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                                  double p_width, double p_height, double p_chamferRadius, double p_length,
                                  double p_thickness);
    // The model document itself is cut and becomes current.
    bool NewModelTubeWithCuts(const HoleShapeInfo &p_hole, const HolePositionInfo &p_placement,
                              std::shared_ptr<CTubeDocument> p_document, double p_length);
    // The trajectory test piece: a round hole in a short round tube, seen
    // from above without the tube's end contours.
    bool NewErrorTestTube(double p_holeRadius, double p_tubeRadius);
    // The flat outlines of the determination pieces, seen from above.
    bool NewRoundOutline(double p_radius);
    bool NewRectPlate(double p_width, double p_height, double p_cornerRadius);

    // Files.  False, with the reason in p_reason when given, leaves the
    // current document as it was.
    bool OpenTubeFile(const QString &p_path, QString *p_reason = nullptr);
    // Tube type 2 reads a revolution part, 0, 1 and 3 an IGES tube, whose
    // refusal is a sentence that names the file.
    bool OpenModelFile(const QString &p_path, int p_stretchDirection, int p_tubeType,
                       QString *p_reason = nullptr);
    // False, with the reason for the operator, when the drawing gives no part.
    bool ImportDxf(const QString &p_path, QString *p_reason = nullptr);
    // Writes the document and shows its new file name.
    bool SaveDocument(const QString &p_path, QString *p_reason = nullptr);
    bool SaveDocumentAs(const std::shared_ptr<CTubeDocument> &p_document, const QString &p_path,
                        QString *p_reason = nullptr);

    // The machine path a trajectory determination recorded, in the plane
    // Z = 0, as a new contour group on layer 2.
    void AddTraceContour(std::vector<gp_Pnt> p_points);

private:
    void ShowDocument(std::shared_ptr<CTubeDocument> p_document, int p_flags);
    void FitAxonometric();
    void FitTop();
    // Sorts and shows a new document the builder filled.
    template <class Build> bool ShowNewPart(double p_length, double p_leftAngle, double p_rightAngle,
                                            Build p_build);
    bool ShowCutPart(TubeBuilder &p_builder, std::shared_ptr<CTubeDocument> p_document,
                     const std::function<void(HoleWireCreator &)> &p_outline,
                     const HolePositionInfo &p_placement);
    bool ShowFlatOutline(TubeBuilder &p_builder);
    void RefreshInfoLabel();

    CGraph3DWidget *m_view;
    std::shared_ptr<CTubeDocument> m_document;
    QString m_traceGroupId;
    CSimulator m_simulator;
    std::shared_ptr<CTubeMachine> m_machine;
};

// A DXF drawing as a flat part of the document (whose presentations are
// erased first); false, with the reason for the operator, when the drawing
// gives no contour.
bool ImportDxfAsFlatPart(const QString &p_path, CTubeDocument *p_document,
                         QString *p_reason = nullptr);
