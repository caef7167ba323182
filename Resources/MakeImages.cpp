// Draws the splash image and the program icon of Resources/Images.
//   g++ -fPIC MakeImages.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/make-images
//   (cd Images && QT_QPA_PLATFORM=offscreen /tmp/make-images)
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

static const QColor background(0x25, 0x27, 0x2b);
static const QColor steel(0x8a, 0x90, 0x99);
static const QColor laser(0xff, 0x7a, 0x1a);

// A tube seen slantwise with a cut line, the program's name beside it.
static QImage splash()
{
    QImage image(560, 300, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3a, 0x3d, 0x42));
    painter.drawRoundedRect(QRectF(40, 110, 215, 80), 40, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(steel, 4));
    painter.drawEllipse(QPointF(250, 150), 22, 40);
    painter.setPen(QPen(laser, 3));
    painter.drawLine(QPointF(150, 110), QPointF(150, 190));
    painter.setPen(Qt::NoPen);
    painter.setBrush(laser);
    painter.drawEllipse(QPointF(150, 110), 6, 6);

    QFont title("DejaVu Sans", 30, QFont::Bold);
    painter.setFont(title);
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    painter.drawText(QPointF(300, 160), "Pelmora");
    QFont subtitle("DejaVu Sans", 11);
    painter.setFont(subtitle);
    painter.setPen(QColor(0x9a, 0x9a, 0x9a));
    painter.drawText(QPointF(302, 186), "Tube laser cutting");
    return image;
}

// The tube end with the laser spot.
static QImage icon()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0, 0, 48, 48), 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(steel, 4));
    painter.drawEllipse(QPointF(24, 24), 14, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(laser);
    painter.drawEllipse(QPointF(24, 10), 4, 4);
    return image;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return splash().save("Splash.png") && icon().save("Vorlan.ico", "ico") ? 0 : 1;
}
