// The keys of the 3D view.  Keys that make editing commands are added where
// those commands are; the keys of the command hub's commands go through the
// hooks the hub registers.

#include "view/Graph3DWidget.h"

#include "Graph/TubeDocument.h"
#include "view/CommandHistory.h"
#include "view/GraphOperateCommand.h"
#include "vm/CVirtualMachine.h"

#include <QKeyEvent>

namespace {

// Process-wide view switches, off at start.
bool g_showNormals = false;
bool g_showSectionOutline = false;

// Rows with Ctrl or Alt need exactly that modifier.
bool Only(Qt::KeyboardModifiers p_modifiers, Qt::KeyboardModifier p_modifier)
{
    return (p_modifiers & ~Qt::KeypadModifier) == p_modifier;
}

void CallHub(const std::function<void()> &p_command)
{
    if (p_command)
        p_command();
}

} // namespace

void CGraph3DWidget::keyPressEvent(QKeyEvent *p_event)
{
    // A busy machine takes no edits from the keyboard.
    if (g_virtualMachine.GetState() >= VMStateActionList)
        return;
    const int key = p_event->key();
    const Qt::KeyboardModifiers modifiers = p_event->modifiers();
    RunGuarded([&] { HandleKey(key, modifiers); });
}

bool CGraph3DWidget::HandleKey(int p_key, Qt::KeyboardModifiers p_modifiers)
{
    if (p_key == Qt::Key_Escape) {
        m_command->Cancel();
        SetGraphOperateCmd(nullptr);
        update();
        return true;
    }
    if (Only(p_modifiers, Qt::ControlModifier)) {
        switch (p_key) {
        case Qt::Key_A:
            SelectAll();
            return true;
        case Qt::Key_N:
            g_showNormals = !g_showNormals;
            if (m_document)
                m_document->RefreshNormalsDisplay(g_showNormals);
            update();
            return true;
        case Qt::Key_W:
            g_showSectionOutline = !g_showSectionOutline;
            if (m_document)
                m_document->DisplaySectionOutline(g_showSectionOutline);
            update();
            return true;
        case Qt::Key_Z:
            UndoOrRedo(true);
            return true;
        case Qt::Key_Y:
            UndoOrRedo(false);
            return true;
        case Qt::Key_O:
            CallHub(HubKeys().open);
            return true;
        case Qt::Key_P:
            CallHub(HubKeys().options);
            return true;
        default:
            return false;
        }
    }
    if (Only(p_modifiers, Qt::AltModifier)) {
        switch (p_key) {
        case Qt::Key_V:
            CallHub(HubKeys().motionBound);
            return true;
        case Qt::Key_B:
            CallHub(HubKeys().clearMotionBound);
            return true;
        case Qt::Key_J:
            SetContourGroupSelectMode(m_selectMode == WholeGroupSelect ? SingleContourSelect : WholeGroupSelect);
            return true;
        default:
            return false;
        }
    }
    if (Only(p_modifiers, Qt::ShiftModifier) && p_key != Qt::Key_Shift) {
        CallHub(HubKeys().advancedSelectMode);
        return true;
    }
    return false;
}

void CGraph3DWidget::UndoOrRedo(bool p_undo)
{
    m_command->Cancel();
    SetGraphOperateCmd(nullptr);
    if (p_undo)
        CCommandHistory::Instance()->Undo();
    else
        CCommandHistory::Instance()->Redo();
    update();
}
