/*
 * Fills a document from a file and prepares it for display: it reads the content, names the tube,
 * gives the cut-offs of U and H sections their standard lead-in and shows the document when it has
 * a view context. The lead-in step depends on the tube type, so it runs after the read.
 */
#include "Graph/LoadTubeFile.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <QFile>
#include <Standard_Failure.hxx>

#include <exception>

namespace {

// The lead-in every cut-off of an open profile gets on load: a straight line
// of 1 mm at the cut's own height.
constexpr double ProfileCutOffLeadLength = 1.0;

bool NeedsProfileCutOffLeads(int p_tubeType)
{
    return p_tubeType == UShapeTube || p_tubeType == HShapeTube;
}

void ResetProfileCutOffLeads(CTubeDocument &p_document)
{
    for (const auto &contour : p_document.GetContours()) {
        // Cut-offs without a lead-in are skipped, so none is added to them here.
        if (!contour->IsCutOff() || !contour->HasGuideLine())
            continue;
        contour->SetGuideLine(0.0, ProfileCutOffLeadLength, 0);
        if (!contour->IsGuideLineLock())
            contour->SetGuideLineFixedHeight(true);
    }
}

} // namespace

bool LoadTubeFile(std::shared_ptr<CTubeDocument> &p_document, const QString &p_path,
                  QString *p_reason)
{
    QString reason;
    try {
        // encodeName turns the path into the 8-bit encoding that the platform uses for file names.
        const std::string path = QFile::encodeName(p_path).toStdString();
        if (!p_document->LoadFromFile(path, reason)) {
            if (p_reason != nullptr)
                *p_reason = reason;
            return false;
        }
        p_document->GetTubeCore().SetName(p_path);
        if (NeedsProfileCutOffLeads(p_document->GetTubeCore().Type()))
            ResetProfileCutOffLeads(*p_document);
    } catch (const Standard_Failure &failure) {
        if (p_reason != nullptr)
            *p_reason = QString::fromUtf8(failure.GetMessageString());
        return false;
    } catch (const std::exception &error) {
        if (p_reason != nullptr)
            *p_reason = QString::fromUtf8(error.what());
        return false;
    }
    // Display comes last, so that it happens with the new lead-ins in place; a null context has
    // nothing to display in.
    if (!p_document->GetContext().IsNull()) {
        p_document->DisplayAll(false);
        p_document->DisplayAll(true);
    }
    return true;
}
