/*
 * Builds a toolbar once, when the frame is constructed; the desktop width read at that moment
 * settles its direction for the frame's lifetime. The constructor hands itself to
 * BuildLayerToolBar, which asks it back for the hub, so m_hub has to be set first. Each button is
 * registered with that hub under a name and a command, and the frame handles no click itself.
 */
#include "CLayerFrame.h"

#include "RibbonItems.h"
#include "service/CTQMainService.h"
#include "widgets/UiHelpers.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int LayerBarWideMinWidth = 1081;
constexpr int BackgroundLayerButton = 7;

// A text standing in a column as narrow as an icon: one letter a line.
QString StackedText(const QString &p_text)
{
    // Splitting at an empty separator also yields an empty piece at either end; unskipped, these
    // would add blank lines. "LAYER" becomes five lines of one letter.
    return p_text.split(QString(), Qt::SkipEmptyParts).join('\n');
}

} // namespace

CLayerFrame::CLayerFrame(CTQMainService *p_hub)
    : m_hub(p_hub)
{
    setObjectName("LayerFrame");
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildLayerToolBar(this));
    setLayout(layout);
}

QAction *AddToolBarFixedSpacer(QToolBar *p_bar, const QSize &p_size)
{
    auto *spacer = new QWidget(p_bar);
    spacer->setFixedSize(p_size);
    return p_bar->addWidget(spacer);
}

QToolBar *BuildLayerToolBar(CLayerFrame *p_frame)
{
    const bool wide = DesktopWidth() >= LayerBarWideMinWidth;
    auto *bar = new QToolBar(p_frame);
    bar->setObjectName("FuncToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    if (wide) {
        bar->setFixedHeight(40);
    } else {
        bar->setOrientation(Qt::Vertical);
        bar->setFixedWidth(40);
    }
    // The 20 pixels lie along the bar in both directions.
    const QSize spacer = wide ? QSize(20, 10) : QSize(10, 20);
    AddToolBarFixedSpacer(bar, spacer);

    const QString title = CLayerFrame::tr("LAYER");
    QToolButton *settings =
        MakeToolButton("LayerSetBtn", wide ? title : StackedText(title), CLayerFrame::tr("Layer Settings"),
                       ImageIcon("New.png"), p_frame, false, Qt::ToolButtonTextOnly);
    settings->setFixedWidth(wide ? 120 : 32);
    AddRegisteredToolBarWidget(bar, p_frame->Hub(), "LayerSetBtn", settings, "LayerParams");
    AddToolBarFixedSpacer(bar, spacer);

    // The order here is the order on the bar, so the background layer comes first despite its
    // number.
    for (int number : {BackgroundLayerButton, 1, 2, 3, 4, 5, 6}) {
        const QString text = number == BackgroundLayerButton ? CLayerFrame::tr("Background Layer")
                                                             : CLayerFrame::tr("Layer %1").arg(number);
        QToolButton *button = MakeToolButton(QString::number(number), text, text,
                                             ImageIcon(QString("Layer%1.png").arg(number)), p_frame, false,
                                             Qt::ToolButtonIconOnly);
        // The same number makes the registry name and the picture's: 7 gives "Layer7Btn" and
        // "Layer7.png".
        AddRegisteredToolBarWidget(bar, p_frame->Hub(), QString("Layer%1Btn").arg(number), button, "SetLayer");
    }
    return bar;
}
