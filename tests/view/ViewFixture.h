#pragma once

#include "MessageCollector.h"

#include "Graph/TubeDocument.h"
#include "Tools/MsgInfo.h"
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"

#include <QPoint>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CContourGroup;
class CTubeContour;

constexpr int ViewWidth = 400;
constexpr int ViewHeight = 300;

// A command that counts what the view hands it and stays pending until told
// otherwise; it may switch point picking on, finish in Activate or throw.
class ProbeCommand : public GraphOperateCommand
{
public:
    explicit ProbeCommand(CGraph3DWidget *p_view, const QString &p_name = QString(), bool p_pointPicking = false)
        : GraphOperateCommand(p_view), m_pointPicking(p_pointPicking)
    {
        m_name = p_name;
    }

    void Activate() override;
    void Cancel() override { ++cancels; }
    void OnClick(int, int) override;
    void Undo() override { ++undos; }
    void Redo() override { ++redos; }
    std::shared_ptr<GraphOperateCommand> NextCommand() override;
    int CommandId() const override { return id; }

    int id = HoleTubeCmdId;
    int activations = 0;
    int cancels = 0;
    int clicks = 0;
    int undos = 0;
    int redos = 0;
    bool finishInActivate = false;
    bool finishOnClick = false;
    bool throwOnClick = false;
    std::shared_ptr<GraphOperateCommand> next;

private:
    bool m_pointPicking;
};

// Hooks for the view's hub keys that add the name of the hub's command
// ("Open", "Options", "MotionBound", "ClearMotionBound", "AdvSelectMode") to
// the list at each call.
CGraph3DWidget::HubKeyCommands RecordingHubKeys(std::vector<QString> &p_called);

// A shown 3D view with its graph service on the private X server, and a
// rectangle tube (60 x 40, 100 long) with contours on its top wall.  The
// view switches show the contours only; the history and the console lines
// are the case's own.
class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The tube with a group of two rectangles (parent at y 40, child at
    // y 60) and a group of one rectangle at y 20, shown in the view.
    void ShowTubeWithContours();
    // The widget pixel where a point of the model is drawn.
    QPoint PixelOf(const gp_Pnt &p_point) const;
    // Model length of one pixel near the tube's top.
    double MillimetresPerPixel() const;

    void Press(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers = Qt::NoModifier);
    void MoveHeld(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers = Qt::NoModifier);
    void Release(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers = Qt::NoModifier);
    void Hover(const QPoint &p_pixel);
    void Click(const QPoint &p_pixel, Qt::KeyboardModifiers p_modifiers = Qt::NoModifier);
    void Key(int p_key, Qt::KeyboardModifiers p_modifiers);

    std::vector<QString> MessagesWith(const QString &p_start) const;

    std::unique_ptr<CGraph3DWidget> widget;
    std::unique_ptr<CGraphService> service;
    std::shared_ptr<CTubeDocument> document;
    std::shared_ptr<CContourGroup> pairGroup;   // parent and child
    std::shared_ptr<CContourGroup> singleGroup; // one rectangle
    CTubeContour *parent = nullptr;
    CTubeContour *child = nullptr;
    CTubeContour *single = nullptr;
    std::vector<CMsgInfo> messages;

private:
    std::unique_ptr<MessageCollector> m_messageCollector;
    bool m_switches[8] = {};
};
