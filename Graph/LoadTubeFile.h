#pragma once

#include <QString>

#include <memory>

class CTubeDocument;

// Reads a tube graph file (".tbf") into the document and names the tube
// after the path.  The cut-off contours of U profiles and H beams get the
// short straight lead-in their cut-offs need (1 mm, fixed height), unless
// their lead-in is locked.  A document shown in a view is shown again by its
// flags.  False, with the reason in p_reason when given, when the file could
// not be read: the document then keeps its content.
bool LoadTubeFile(std::shared_ptr<CTubeDocument> &p_document, const QString &p_path,
                  QString *p_reason = nullptr);
