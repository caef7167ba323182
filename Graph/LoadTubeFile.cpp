#include "Graph/LoadTubeFile.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"

#include <Standard_Failure.hxx>

#include <exception>

namespace {

// The cut-offs of channels and beams start on a flange edge: a longer or
// slanted lead-in would run into the web, so they get a straight one of 1 mm
// at a fixed height.
constexpr double ProfileCutOffLeadLength = 1.0;

bool HasProfileCutOffLeads(int p_tubeType)
{
    return p_tubeType == UShapeTube || p_tubeType == HShapeTube;
}

void ResetProfileCutOffLeads(CTubeDocument &p_document)
{
    for (const std::shared_ptr<CTubeContour> &contour : p_document.GetContours()) {
        if (!contour->IsCutOff() || !contour->HasGuideLine())
            continue;
        // Both setters refuse a locked lead-in; the first also a contour
        // replaced by a point.
        contour->SetGuideLine(0.0, ProfileCutOffLeadLength, 0);
        contour->SetGuideLineFixedHeight(true);
    }
}

} // namespace

bool LoadTubeFile(std::shared_ptr<CTubeDocument> &p_document, const QString &p_path)
{
    try {
        p_document->LoadFromFile(p_path.toLocal8Bit().toStdString());
        p_document->GetTubeCore().SetName(p_path);
        if (HasProfileCutOffLeads(p_document->GetTubeCore().Type()))
            ResetProfileCutOffLeads(*p_document);
    } catch (const Standard_Failure &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
    if (!p_document->GetContext().IsNull()) {
        p_document->DisplayAll(false);
        p_document->DisplayAll(true);
    }
    return true;
}
