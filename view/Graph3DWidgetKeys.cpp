// The keys of the 3D view.  Keys that make editing commands are added where
// those commands are; the keys of the command hub's commands go through the
// hooks the hub registers.

#include "view/Graph3DWidget.h"

#include "Graph/TubeDocument.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/AttachLayerCmd.h"
#include "view/BreakContourCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourEdgeGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CustomSortCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/GraphOperateCommand.h"
#include "view/InnerContourCutCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/WeldJointCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"
#include "vm/CVirtualMachine.h"

#include <QKeyEvent>

namespace {

// Process-wide view switches, off at start.
bool g_showNormals = false;
bool g_showSectionOutline = false;

// Rows with Ctrl or Alt need exactly that modifier.
bool Only(Qt::KeyboardModifiers p_modifiers, Qt::KeyboardModifier p_modifier)
{
    // The keypad bit is masked out, so Ctrl with a keypad digit counts as Ctrl alone, while Ctrl
    // with Shift does not.
    return (p_modifiers & ~Qt::KeypadModifier) == p_modifier;
}

void CallHub(const std::function<void()> &p_command)
{
    // A hook that was not registered is an empty function, and calling that would throw.
    if (p_command)
        p_command();
}

} // namespace

void CGraph3DWidget::keyPressEvent(QKeyEvent *p_event)
{
    // A view without a graph service (a dialog's preview) shows no document
    // to edit: none of its keys edits, undoes or calls the hub from inside
    // the dialog, and each goes on to the dialog, whose Escape rejects it and
    // whose Return presses its default button, as from its other fields.
    if (!ShowsDocument()) {
        p_event->ignore();
        return;
    }
    // A busy machine takes no edits from the keyboard.
    if (g_virtualMachine.GetState() >= VMStateActionList)
        return;
    const int key = p_event->key();
    const Qt::KeyboardModifiers modifiers = p_event->modifiers();
    // HandleKey's answer is not used here: a key that maps to nothing ends at this view and is not
    // passed on, as it is in the branch for views without a document.
    RunGuarded([&] { HandleKey(key, modifiers); });
}

// Returns whether the key is mapped to an action, even where the action itself finds nothing to
// do. Escape and Delete are tested before the modifiers, so they act with any combination held.
bool CGraph3DWidget::HandleKey(int p_key, Qt::KeyboardModifiers p_modifiers)
{
    if (p_key == Qt::Key_Escape) {
        // The command is cancelled while it is still the current one; then the view is made idle.
        m_command->Cancel();
        SetGraphOperateCmd(nullptr);
        update();
        return true;
    }
    if (p_key == Qt::Key_Delete) {
        SetGraphOperateCmd(std::make_shared<CRemoveContourCmd>(this));
        return true;
    }
    if (Only(p_modifiers, Qt::ControlModifier)) {
        // The key codes are consecutive, so Ctrl+1 to Ctrl+6 give layers 0 to 5: Ctrl+3 stores 2
        // as the current layer and hands the same 2 to the command.
        if (p_key >= Qt::Key_1 && p_key <= Qt::Key_6) {
            GetSysPara()->m_currentLayer = p_key - Qt::Key_1;
            SetGraphOperateCmd(std::make_shared<CAttachLayerCmd>(this, GetSysPara()->m_currentLayer));
            return true;
        }
        switch (p_key) {
        case Qt::Key_A:
            SelectAll();
            return true;
        case Qt::Key_N:
            // The switch flips even without a document, and the next toggle starts from the new
            // value.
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
            // The change of mode also drops the current selection and pick, in
            // SetContourGroupSelectMode.
            SetContourGroupSelectMode(m_selectMode == WholeGroupSelect ? SingleContourSelect : WholeGroupSelect);
            return true;
        default:
            return HandleAltCommandKey(p_key);
        }
    }
    // Pressing Shift by itself arrives as Key_Shift with the Shift modifier set; without the test
    // on the key the hook would run before a second key was pressed.
    if (Only(p_modifiers, Qt::ShiftModifier) && p_key != Qt::Key_Shift) {
        CallHub(HubKeys().advancedSelectMode);
        return true;
    }
    return false;
}

bool CGraph3DWidget::HandleAltCommandKey(int p_key)
{
    // Read at each key press, so a changed setting counts from the next arrow key on.
    const double step = GetSysPara()->m_ext.m_contourMoveStepLength;
    std::shared_ptr<GraphOperateCommand> command;
    switch (p_key) {
    case Qt::Key_T:
        command = std::make_shared<COffsetContourCmd>(this, 1.0);
        break;
    case Qt::Key_C:
        command = std::make_shared<CXYPlnCutCmd>(this, true);
        break;
    case Qt::Key_R:
        command = std::make_shared<CContourReplacePtCmd>(this, true, 20.0);
        break;
    case Qt::Key_W:
        command = std::make_shared<CWeldJointCmd>(this, true);
        break;
    case Qt::Key_M:
        command = std::make_shared<CCombineContourCmd>(this, true, true, true);
        break;
    // Y and X pass a fixed 5.0, the arrow keys below pass the step from the settings, with the
    // sign giving the direction: at a step of 2, Up passes 2 and Down passes -2.
    case Qt::Key_Y:
        command = std::make_shared<CYDirTranslateCmd>(this, 5.0);
        break;
    case Qt::Key_X:
        command = std::make_shared<CXDirTranslateCmd>(this, 5.0);
        break;
    case Qt::Key_Up:
        command = std::make_shared<CYDirTranslateCmd>(this, step);
        break;
    case Qt::Key_Down:
        command = std::make_shared<CYDirTranslateCmd>(this, -step);
        break;
    case Qt::Key_Right:
        command = std::make_shared<CXDirTranslateCmd>(this, step);
        break;
    case Qt::Key_Left:
        command = std::make_shared<CXDirTranslateCmd>(this, -step);
        break;
    case Qt::Key_G:
        command = std::make_shared<CContourEdgeGapCmd>(this, 10.0, false);
        break;
    case Qt::Key_I:
        command = std::make_shared<CInnerContourCutCmd>(this, true);
        break;
    case Qt::Key_H:
        command = std::make_shared<CBreakContourCmd>(this);
        break;
    case Qt::Key_S:
        command = std::make_shared<CCustomSortCmd>(this, 4, true);
        break;
    case Qt::Key_F:
        command = std::make_shared<CFlipTubeCmd>(this);
        break;
    case Qt::Key_Q:
        command = std::make_shared<CTubeSurfaceCorrectCmd>(this);
        break;
    case Qt::Key_K:
        command = std::make_shared<CRemoveSurfaceCorrectCmd>(this);
        break;
    default:
        // An unmapped key leaves before SetGraphOperateCmd, so a pending command stays in force.
        return false;
    }
    SetGraphOperateCmd(command);
    return true;
}

// Making the view idle cancels a pending command, once.
void CGraph3DWidget::UndoOrRedo(bool p_undo)
{
    // Comes before the history call, so an undo or redo does not run while a command is still
    // halfway through.
    SetGraphOperateCmd(nullptr);
    if (p_undo)
        CCommandHistory::Instance()->Undo();
    else
        CCommandHistory::Instance()->Redo();
    update();
}
