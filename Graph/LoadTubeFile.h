#pragma once

#include <QString>

#include <memory>

class CTubeDocument;

// Reads a ".tbf" file into the document, as opening a part and taking it into
// the nesting both do: the tube is named after the path, the cut-off lead-ins
// of channels and beams are reset to the short straight lead-in their cut
// needs, and a document that is shown is shown again.  False when the file
// cannot be read; the document then keeps its content.
bool LoadTubeFile(std::shared_ptr<CTubeDocument> &p_document, const QString &p_path);
