#pragma once

#include <QFrame>
#include <QSize>

class CTQMainService;
class QAction;
class QToolBar;

// The layer bar: "LAYER" opens the layer parameters, and one button per
// layer puts the selected contours on it.  Horizontal under the view on
// desktops wider than 1080 pixels, vertical beside it otherwise.  Each layer
// button carries its number (layer + 1; 7 is the background layer) as its
// object name, which the hub's SetLayer reads from the button clicked.
class CLayerFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CLayerFrame(CTQMainService *p_hub);

    CTQMainService *Hub() const { return m_hub; }

private:
    CTQMainService *m_hub;
};

QToolBar *BuildLayerToolBar(CLayerFrame *p_frame);

// A fixed-size blank appended to the bar.
QAction *AddToolBarFixedSpacer(QToolBar *p_bar, const QSize &p_size);
