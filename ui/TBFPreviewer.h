#pragma once

#include "Graph/TubeDocument.h"
#include "import/ITubePreviewer.h"

// The preview of a tube graph file (".tbf"): the document read from it, shown
// with its contours, wireframe and description, and its shaded body on
// request.
class TBFPreviewer : public ITubePreviewer
{
public:
    void Display(const opencascade::handle<AIS_InteractiveContext> &p_context, bool p_showRaw) override;

    CTubeDocument &Document() { return m_document; }

private:
    CTubeDocument m_document;
};
