#pragma once

#include <AIS_InteractiveContext.hxx>
#include <QObject>

// The preview of a part file in the file-open dialog: made on a preview
// thread, drawn on the GUI thread into the dialog's view.  Handed around as
// QSharedPointer.
class ITubePreviewer : public QObject
{
public:
    ITubePreviewer() : QObject(nullptr) {}

    // Hands the presentations to the context (which owns them from then on);
    // p_showRaw adds the shaded tube body.
    virtual void Display(const opencascade::handle<AIS_InteractiveContext> &p_context,
                         bool p_showRaw) = 0;
};
