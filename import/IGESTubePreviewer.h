#pragma once

#include "geometry/PathSegment.h"
#include "geometry/TubeCore.h"
#include "import/ITubePreviewer.h"

#include <QString>

#include <vector>

// The preview of an IGES tube part: its contour edges, its wire edges, a line
// describing the tube and, on request, the shaded body; or, for a file the
// open refuses, the open's reason alone.  Filled by
// IgesTubeRecognizer::MakePreviewer and not changed afterwards.
class IGESTubePreviewer : public ITubePreviewer
{
public:
    void Display(const opencascade::handle<AIS_InteractiveContext> &p_context,
                 bool p_showRaw) override;

    CTubeCore m_core;
    std::vector<PathSegment> m_contourEdges;
    std::vector<PathSegment> m_wireEdges;
    // Why the open refuses the file, for the operator; empty when it opens.
    QString m_refusal;
};
