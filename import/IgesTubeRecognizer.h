#pragma once

#include "geometry/PathSegment.h"

#include <QSharedPointer>
#include <QString>

#include <TopoDS_Shape.hxx>
#include <gp_Pnt2d.hxx>

#include <memory>
#include <vector>

class CTubeCore;
class CTubeDocument;
class CTubeFaceTopology;
class IGESTubePreviewer;

// One import (or one preview) of an IGES model of a tube part: the model is
// laid along Y, its section recognised into a tube body, and its edges turned
// into the contour groups of a document.  Made on the caller's stack and used
// by one thread; several recognisers may run at once on different threads.
//
// The two int settings of the entry points: direction 0 X, 1 Y, 2 Z, 3 detect;
// tube type 0 normal, 1 L-U-H profile, 2 revolution part (refused here),
// 3 keep the fitted section without deciding its kind.
class IgesTubeRecognizer
{
public:
    IgesTubeRecognizer();
    ~IgesTubeRecognizer();
    IgesTubeRecognizer(const IgesTubeRecognizer &) = delete;
    IgesTubeRecognizer &operator=(const IgesTubeRecognizer &) = delete;

    // Recognition.  False, p_out untouched, when the shape is null, the type
    // is 2 or no section is found.  Without p_withInnerSection no wall is
    // measured and no inner section derived.
    bool RecognizeTubeCore(const TopoDS_Shape &p_shape, int p_direction, int p_tubeTypeHint,
                           CTubeCore &p_out, bool p_withInnerSection);
    // The section of a shape lying along Y, its kind and sizes; the shape is
    // turned and moved with the section.  A default core when none is found.
    CTubeCore RecognizeSection(const TopoDS_Shape &p_shape, double p_fitTolerance,
                               bool p_keepGeneral);
    // Closed outer and inner point lists of the section (empty when absent).
    void ExtractSectionPoints(const TopoDS_Shape &p_shape, std::vector<gp_Pnt2d> &p_outer,
                              std::vector<gp_Pnt2d> &p_inner);

    // Import.  A refused file leaves the document as it was; OpenIgesTube
    // tells the operator on the console why it was refused (a model wider
    // than any machine holds, or one the modelling library fails on, too),
    // and hands the reason to p_refusal when given.
    bool OpenIgesTube(QString p_path, int p_direction, int p_tubeType, CTubeDocument *p_document,
                      QString *p_refusal = nullptr);
    // The same without the console: empty when the part went into the
    // document, otherwise the operator's reason for refusing the file.
    QString ImportIgesTube(const QString &p_path, int p_direction, int p_tubeType,
                           CTubeDocument &p_document);
    bool BuildContours(CTubeDocument *p_document);
    void ExtractTubeEdges(const CTubeCore &p_core, std::vector<PathSegment> &p_contourEdges,
                          std::vector<PathSegment> &p_wireEdges);

    // Preview of a file: what the import makes of it, or the import's reason
    // for refusing it.  Null only when something was thrown (nothing thrown
    // leaves it: previews run on worker threads).
    QSharedPointer<IGESTubePreviewer> MakePreviewer(QString p_path, int p_direction, int p_tubeType);

    bool m_isLuhProfile = false;
    CTubeDocument *m_document = nullptr;
    // Bound to the first core it is made for.
    std::unique_ptr<CTubeFaceTopology> m_faceTopology;

private:
    CTubeFaceTopology &FaceTopologyFor(const CTubeCore &p_core);
    // RecognizeTubeCore of a shape known to be no null shape and no wider
    // than a machine holds (UnholdableTubeReason), as an import has checked.
    bool RecognizeHoldableTubeCore(const TopoDS_Shape &p_shape, int p_direction, int p_tubeTypeHint,
                                   CTubeCore &p_out, bool p_withInnerSection);
    // The recognised tube of a shape OpenIgesTube found holdable (read from a
    // file of the given resolution) and its contours into the document; false
    // with the operator's reason otherwise.
    bool ImportRecognisedTube(const TopoDS_Shape &p_shape, double p_fileResolution,
                              const QString &p_path, int p_direction, int p_tubeType,
                              CTubeDocument &p_document, QString &p_failure);
    // Whether the shape shows no wall along the axis found for it.
    bool HasNoWallAlongItsAxis(const TopoDS_Shape &p_shape, int p_tubeType);
    // The tube an import put into the document and its edges, as the preview
    // draws them.
    void PreviewImportedTube(const CTubeDocument &p_document, IGESTubePreviewer &p_previewer);
};
