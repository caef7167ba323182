#include "nest/DocumentPixmap.h"

#include "Graph/TubeDocument.h"
#include "nest/ShapePainter.h"

#include <AIS_InteractiveContext.hxx>
#include <Image_PixMap.hxx>
#include <QCoreApplication>
#include <QImage>
#include <V3d_View.hxx>

#include <memory>

namespace {

constexpr int ThumbnailWidth = 280;
constexpr int ThumbnailHeight = 100;
constexpr double ThumbnailMargin = 0.1;

// The painter is a widget: it must go while the application still exists,
// so it goes with the application rather than with the program's statics.
std::unique_ptr<CShapePainter> &PainterSlot()
{
    static std::unique_ptr<CShapePainter> painter;
    return painter;
}

void ReleasePainter()
{
    PainterSlot().reset();
}

CShapePainter &ThePainter()
{
    std::unique_ptr<CShapePainter> &painter = PainterSlot();
    if (!painter) {
        painter = std::make_unique<CShapePainter>();
        qAddPostRoutine(ReleasePainter);
    }
    return *painter;
}

QImage ToImage(const Image_PixMap &p_dump)
{
    QImage image(int(p_dump.SizeX()), int(p_dump.SizeY()), QImage::Format_RGB32);
    for (int row = 0; row < image.height(); ++row) {
        for (int col = 0; col < image.width(); ++col) {
            const Quantity_Color colour = p_dump.PixelColor(col, row).GetRGB();
            image.setPixel(col, row,
                           qRgba(int(colour.Red() * 255), int(colour.Green() * 255),
                                 int(colour.Blue() * 255), 255));
        }
    }
    return image;
}

} // namespace

QPixmap DrawDocumentPixMap(CTubeDocument *p_document)
{
    CShapePainter &painter = ThePainter();
    painter.setFixedSize(1, 1);
    painter.hide();
    // Hidden, the presentations leave the view as the document moves to the
    // painter's context, and are made anew there.
    if (!p_document->GetContext().IsNull())
        p_document->DisplayAll(false);
    const opencascade::handle<AIS_InteractiveContext> context = painter.ShapeContext();
    p_document->SetContext(context);
    p_document->DisplayAll(false);
    p_document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
    p_document->DisplayAll(true);

    const opencascade::handle<V3d_View> view = painter.ShapeView();
    view->ZFitAll(1.0);
    view->FitAll(ThumbnailMargin, true);
    Image_PixMap dump;
    view->ToPixMap(dump, ThumbnailWidth, ThumbnailHeight, Graphic3d_BT_RGB, true, V3d_SDO_MONO);
    const QImage image = ToImage(dump);

    p_document->DisplayAll(false);
    context->RemoveAll(false);
    return QPixmap::fromImage(image);
}
