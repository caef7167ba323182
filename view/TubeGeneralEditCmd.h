#pragma once

#include "view/GraphOperateCommand.h"

// Records an edit that replaced the whole document by a new one (the hole
// and the wrap): undo shows the earlier document object again, redo the
// later one.  Pushed into the history by the code that made the edit; never
// current in a view.
class CTubeGeneralEditCmd : public GraphOperateCommand
{
    Q_DECLARE_TR_FUNCTIONS(CTubeGeneralEditCmd)

public:
    CTubeGeneralEditCmd(CGraph3DWidget *p_view, std::shared_ptr<CTubeDocument> p_before,
                        std::shared_ptr<CTubeDocument> p_after, int p_id);

    void Undo() override;
    void Redo() override;
    int CommandId() const override { return m_id; }

private:
    void Show(const std::shared_ptr<CTubeDocument> &p_document);

    std::shared_ptr<CTubeDocument> m_after;
    std::shared_ptr<CTubeDocument> m_before;
    int m_id;
};
