#pragma once

#include <QPixmap>

class CTubeDocument;

// The thumbnail of a document: its contours, labels and section outline
// rendered off screen into a picture of 280 x 100 pixels, whatever the
// part's proportions.  Every call reuses one hidden painter, made on the
// first call and kept until the application ends.  The document is left
// attached to the painter's context with only its contours shown by its
// flags: a caller that shows it elsewhere sets its context and flags again.
// GUI thread only.
QPixmap DrawDocumentPixMap(CTubeDocument *p_document);
