/*
 * Shows a file chooser beside a flat, non-rotating view of the selected DXF drawing. Each change
 * of selection empties the scene, draws the axes again, adds the drawing with its size label if
 * the file qualifies, and then fits the view. Loading is a free function that needs only a path
 * and a display context, and it leaves the redraw to its caller.
 */
#include "CDxfPreviewDlg.h"

#include "geometry/ColorNumber.h"
#include "import/DxfReader.h"
#include "import/TubePreviewDisplay.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace {
constexpr int DxfDrawingColour = 229;
constexpr int DxfFileListWidth = 550;
constexpr int DxfFileListHeight = 510;
constexpr int DxfPreviewMinWidth = 420;
constexpr int DxfPreviewMinHeight = 510;
constexpr int DxfDialogWidth = 1000;
constexpr int DxfDialogHeight = 560;
constexpr double DxfFitMargin = 0.2;

// The drawing's size as the label writes it: six significant digits, the
// exponent form where that is shorter.
QString dxfSizeText(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, true);
    // The box carries a gap from the shape's tolerances, which Get would add to every side;
    // without it the label gives the bare extent. A drawing from 0 to 100 by 0 to 50 reads
    // "100×50", and a width of 1234567 reads "1.23457e+06".
    box.SetGap(0.0);
    double xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return QString::fromUtf8("%1\u00d7%2")
        .arg(QString::number(xMax - xMin, 'g', 6), QString::number(yMax - yMin, 'g', 6));
}
} // namespace

CDxfPreviewDlg::CDxfPreviewDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent)
    : CFileDialogFrame(p_parent, p_nameFilter, p_settingsKey, tr("Select Files"),
                       {QStandardPaths::DesktopLocation}),
      m_busyCursor(*this), m_preview(new CGraph3DWidget(this))
{
    setObjectName("CDxfPreviewDlg");
    FileDialog()->setFixedSize(DxfFileListWidth, DxfFileListHeight);
    connect(FileDialog(), &QFileDialog::currentChanged, this, &CDxfPreviewDlg::OnCurrentChanged);

    // A flat drawing seen from above: the middle button pans and zooms but
    // never rotates it out of its plane.
    m_preview->setMinimumSize(DxfPreviewMinWidth, DxfPreviewMinHeight);
    m_preview->View()->SetProj(V3d_Zpos);
    m_preview->EnableRotate(false);
    m_preview->View()->TriedronErase();
    m_preview->DrawTrihedron2d();

    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(0);
    previewColumn->addWidget(m_preview);
    auto *row = new QHBoxLayout;
    row->addWidget(FileDialog());
    row->addLayout(previewColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TitleBar());
    layout->addLayout(row);
    setFixedSize(DxfDialogWidth, DxfDialogHeight);
}

CDxfPreviewDlg::~CDxfPreviewDlg() = default;

void CDxfPreviewDlg::SetDirectory(const QString &p_path)
{
    FileDialog()->setDirectory(p_path);
}

void CDxfPreviewDlg::OnCurrentChanged(const QString &p_path)
{
    const opencascade::handle<V3d_View> &view = m_preview->View();
    const opencascade::handle<AIS_InteractiveContext> &context = m_preview->Context();
    // Immediate updates stay off while the scene is rebuilt, so the half-empty states in between
    // are not drawn.
    view->SetImmediateUpdate(false);
    context->RemoveAll(false);
    // RemoveAll took the axes away as well, so they are drawn anew even when no drawing follows.
    m_preview->DrawTrihedron2d();
    const QFileInfo file(p_path);
    // A folder or a file with another suffix leaves just the axes; "DXF" in capitals is accepted.
    if (file.isFile() && file.suffix().toLower() == QLatin1String("dxf"))
        ShowDxfPreview(p_path, context);
    context->DisplayAll(false);
    view->ZFitAll(1.0);
    view->FitAll(DxfFitMargin, true);
    view->SetImmediateUpdate(true);
    m_preview->update();
}

void ShowDxfPreview(const QString &p_path, const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    const DxfReader reader(QFile::encodeName(p_path).toStdString());
    const TopoDS_Compound shape = reader.Shape();
    // A file that yields no shape adds nothing to the scene, and no message is shown.
    if (shape.IsNull())
        return;
    opencascade::handle<AIS_Shape> drawing = new AIS_Shape(shape);
    drawing->SetColor(ColorFromNumber(DxfDrawingColour));
    p_context->Display(drawing, false);
    // A drawing whose extent cannot be measured is shown without its size.
    try {
        // An empty bounding box makes Get throw; by then the drawing is already displayed, so only
        // the label is lost.
        DisplayPreviewDescription(p_context, dxfSizeText(shape));
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
}
