// Draws the splash image, the program icon and the pictures of the window's
// buttons in Resources/Images.
//   g++ -fPIC MakeImages.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/make-images
//   (cd Images && QT_QPA_PLATFORM=offscreen /tmp/make-images)
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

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

// Button pictures: a tile of the command family's colour with a short
// glyph, so that every command has its own picture without any drawing
// borrowed from elsewhere.
static const QColor fileColour(0x2f, 0x6f, 0xb3);
static const QColor editColour(0x2e, 0x7d, 0x32);
static const QColor craftColour(0xc0, 0x6a, 0x12);
static const QColor machineColour(0x5e, 0x4b, 0xa8);
static const QColor viewColour(0x45, 0x5a, 0x64);
static const QColor warnColour(0xb7, 0x32, 0x2c);

struct Tile
{
    const char *file;
    const char *glyph;
    QColor colour;
    int side = 32; // the manual panel's are smaller, to leave room for their texts
};

static const Tile tiles[] = {
    {"New.png", "+", fileColour}, {"Open.png", "O", fileColour}, {"Save.png", "S", fileColour},
    {"Select.png", "Sel", editColour}, {"View.png", "Vw", viewColour},
    {"SeekCenter.png", "SC", machineColour}, {"Adjust Flat.png", "AF", machineColour},
    {"SeekRotateMechCenter.png", "RC", machineColour}, {"SeekTubeHead.png", "TH", machineColour},
    {"CoolPt.png", "CP", craftColour}, {"EdgeSeek.png", "GO", machineColour},
    {"MainClamp.png", "M>", machineColour}, {"MainLoose.png", "M<", machineColour},
    {"MidClamp.png", "C>", machineColour}, {"MidLoose.png", "C<", machineColour},
    {"TailClamp.png", "T>", machineColour}, {"TailLoose.png", "T<", machineColour},
    {"AddContour.png", "+C", editColour}, {"AddWrap.png", "+W", editColour}, {"Array.png", "Ar", editColour},
    {"CutDown.png", "CD", editColour}, {"Mirror.png", "Fl", editColour}, {"ContourMove.png", "Mv", editColour},
    {"ReplacePt.png", "RP", editColour}, {"SectionInfo.png", "SI", editColour}, {"Measure.png", "Ms", editColour},
    {"MicroLink.png", "ML", craftColour}, {"StartPt.png", "LP", craftColour}, {"BreakContour.png", "Br", craftColour},
    {"GuideLine.png", "LL", craftColour}, {"ReverseDir.png", "Rv", craftColour}, {"Offset.png", "Of", craftColour},
    {"InOut.png", "IO", craftColour}, {"GapPt.png", "Gp", craftColour}, {"WeldOffset.png", "WO", craftColour},
    {"Intersect.png", "IH", craftColour}, {"CombineContour.png", "Cb", craftColour},
    {"btnFlyCut.png", "FC", craftColour}, {"btnFlyCutClean.png", "xF", craftColour},
    {"LUPath.png", "LU", craftColour}, {"InnerContour.png", "In", craftColour}, {"Sort.png", "So", craftColour},
    {"ManualSort.png", "MS", craftColour}, {"btnTool.png", "TB", viewColour},
    {"JoystickMatch.png", "JM", viewColour}, {"IPSet.png", "IP", viewColour}, {"NetTest.png", "NT", viewColour},
    {"Update.png", "Up", viewColour}, {"HardRestart.png", "Rs", warnColour}, {"Reconnect.png", "Rc", viewColour},
    {"btnErrorDetermination.png", "TE", machineColour}, {"PLC.png", "PLC", machineColour, 22},
    {"PLCProcess.png", "CP", machineColour}, {"Recovery.png", "Rec", fileColour},
    {"ImportPart.png", "IP", fileColour}, {"Import.png", "IC", fileColour}, {"AutoNest.png", "AN", fileColour},
    {"ExportNestResult.png", "ER", fileColour}, {"ClearNestResult.png", "CR", fileColour},
    {"SelectAll.png", "All", editColour, 22}, {"SelectInverse.png", "Inv", editColour, 22},
    {"Delete.png", "Del", warnColour, 22}, {"Clear.png", "Clr", warnColour, 22},
    {"Undo.png", "<", editColour}, {"Undo_Disabled.png", "<", Qt::gray}, {"Redo.png", ">", editColour},
    {"Redo_Disabled.png", ">", Qt::gray}, {"Options.png", "Opt", viewColour}, {"About.png", "?", viewColour},
    {"MinWnd.png", "_", viewColour}, {"ExitSys.png", "X", warnColour}, {"General.png", "G", viewColour},
    {"ProcessView.png", "P", viewColour}, {"3DView.png", "3D", viewColour}, {"ContourView.png", "W", viewColour},
    {"TopView.png", "T", viewColour}, {"BottomView.png", "Bo", viewColour}, {"FrontView.png", "F", viewColour},
    {"BackView.png", "Ba", viewColour}, {"LeftView.png", "L", viewColour}, {"RightView.png", "R", viewColour},
    {"SouthWestView.png", "SW", viewColour}, {"NorthEastView.png", "NE", viewColour},
    {"SouthEastView.png", "SE", viewColour}, {"NorthWestView.png", "NW", viewColour},
    {"SavePt.png", "SP", fileColour, 22}, {"ReturnPt.png", "RP", machineColour, 22}, {"DryCut.png", "DC", machineColour, 22},
    {"Border.png", "Bd", machineColour, 22}, {"Sim.png", "Sim", viewColour, 22}, {"Back.png", "<<", machineColour, 22},
    {"Forward.png", ">>", machineColour, 22}, {"BreakPt.png", "BP", machineColour, 22}, {"Home.png", "H", machineColour, 22},
    {"RotateCenter.png", "RC", machineColour, 22},
};

static QImage tile(const Tile &p_tile)
{
    const int side = p_tile.side;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p_tile.colour);
    painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 5.0, side / 5.0);
    const int length = int(qstrlen(p_tile.glyph));
    const int points = (length > 2 ? 8 : 11) * side / 32;
    painter.setFont(QFont("DejaVu Sans", qMax(points, 6), QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString::fromLatin1(p_tile.glyph));
    return image;
}

// The jog buttons: an arrow in the direction of the move, the axis beside it.
static QImage jog(const char *p_axis, double p_angle)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(24, 24);
    painter.save();
    painter.rotate(p_angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(machineColour);
    painter.drawPolygon(QPolygonF({QPointF(18, 0), QPointF(2, -14), QPointF(2, -6), QPointF(-16, -6),
                                   QPointF(-16, 6), QPointF(2, 6), QPointF(2, 14)}));
    painter.restore();
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
    painter.drawText(QRectF(-14, -8, 28, 16), Qt::AlignCenter, QString::fromLatin1(p_axis));
    return image;
}

static QImage processCommand(const QPolygonF &p_shape, const QColor &p_colour)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(22.0 / 32.0, 22.0 / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p_colour);
    painter.drawPolygon(p_shape);
    return image;
}

static QImage pauseBars()
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(22.0 / 32.0, 22.0 / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0xa0, 0x10));
    painter.drawRect(QRectF(7, 5, 7, 22));
    painter.drawRect(QRectF(18, 5, 7, 22));
    return image;
}

// Layer pictures: the layer's colour swatch with its number; 7 is the
// background layer.
static QImage layer(int p_number)
{
    static const QColor colours[7] = {QColor(0, 200, 0),   QColor(0, 200, 220), QColor(225, 5, 225),
                                      QColor(230, 200, 0), QColor(0, 162, 232), QColor(112, 146, 190),
                                      QColor(150, 150, 150)};
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(colours[p_number - 1]);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 4, 4);
    painter.setPen(Qt::black);
    painter.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, p_number == 7 ? QString("B") : QString::number(p_number));
    return image;
}

// A lamp: lit for On, dark for Off; a check box for the switches.
static QImage lamp(bool p_lit)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    painter.setBrush(p_lit ? QColor(0x30, 0xd0, 0x40) : QColor(0x70, 0x74, 0x7a));
    painter.drawEllipse(QPointF(12, 12), 8, 8);
    return image;
}

static QImage checkBox(bool p_checked)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x50, 0x54, 0x5a), 2));
    painter.setBrush(p_checked ? fileColour : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
    if (p_checked) {
        painter.setPen(QPen(Qt::white, 2.5));
        painter.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(10.5, 16), QPointF(17, 8)}));
    }
    return image;
}

// The single-sided centre deviations: a square tube's section seen along the
// tube, its centre, and the deviations A to D from the centre to the four
// faces, which the operator types beside the picture.
static QImage faceCenter()
{
    QImage image(258, 218, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(129, 109);
    const QRectF section(centre.x() - 70, centre.y() - 70, 140, 140);
    painter.setPen(QPen(steel, 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(section, 12, 12);
    painter.setPen(QPen(laser, 2, Qt::DashLine));
    painter.drawLine(QPointF(centre.x(), section.top()), QPointF(centre.x(), section.bottom()));
    painter.drawLine(QPointF(section.left(), centre.y()), QPointF(section.right(), centre.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(laser);
    painter.drawEllipse(centre, 4, 4);
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    painter.setFont(QFont("DejaVu Sans", 12, QFont::Bold));
    const struct { const char *name; QPointF at; } deviations[] = {
        {"A", {centre.x() + 8, centre.y() - 40}}, {"B", {centre.x() + 38, centre.y() - 8}},
        {"C", {centre.x() + 8, centre.y() + 50}}, {"D", {centre.x() - 50, centre.y() - 8}},
    };
    for (const auto &d : deviations)
        painter.drawText(d.at, QString::fromLatin1(d.name));
    return image;
}

// The chuck and holder bench's picture: a tube through the main chuck's
// jaws, resting on the four holders, the offload holder at its end.
static QImage chuckTest()
{
    QImage image(900, 160, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3a, 0x3d, 0x42));
    painter.drawRect(QRectF(20, 130, 860, 10));
    painter.setBrush(steel);
    painter.drawRoundedRect(QRectF(60, 62, 790, 26), 6, 6);
    painter.setBrush(machineColour);
    painter.drawRoundedRect(QRectF(70, 20, 60, 110), 8, 8);
    painter.setBrush(laser);
    for (double y : {44.0, 90.0})
        painter.drawRect(QRectF(90, y, 20, 16));
    painter.setBrush(QColor(0x9a, 0x9a, 0x9a));
    for (int holder = 0; holder < 5; ++holder) {
        const double x = 250 + 140 * holder;
        painter.drawRect(QRectF(x - 4, 92, 8, 38));
        painter.drawPolygon(QPolygonF({QPointF(x - 18, 88), QPointF(x + 18, 88), QPointF(x, 100)}));
    }
    QFont label("DejaVu Sans", 10);
    painter.setFont(label);
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    for (int holder = 1; holder <= 4; ++holder)
        painter.drawText(QPointF(250 + 140 * (holder - 1) - 8, 152), QString("H%1").arg(holder));
    painter.drawText(QPointF(250 + 140 * 4 - 10, 152), "OFF");
    return image;
}

static bool buttonPictures()
{
    bool ok = true;
    for (const Tile &t : tiles)
        ok = tile(t).save(t.file) && ok;
    const struct { const char *file; const char *axis; double angle; } jogs[] = {
        {"XPlus.png", "X", 0.0},    {"XSub.png", "X", 180.0}, {"YPlus.png", "Y", -90.0}, {"YSub.png", "Y", 90.0},
        {"ZPlus.png", "Z", -90.0},  {"ZSub.png", "Z", 90.0},  {"APlus.png", "B", -45.0}, {"ASub.png", "B", -135.0},
    };
    for (const auto &j : jogs)
        ok = jog(j.axis, j.angle).save(j.file) && ok;
    ok = processCommand(QPolygonF({QPointF(8, 4), QPointF(28, 16), QPointF(8, 28)}), editColour).save("Start.png") && ok;
    ok = pauseBars().save("Pause.png") && ok;
    ok = processCommand(QPolygonF({QPointF(6, 6), QPointF(26, 6), QPointF(26, 26), QPointF(6, 26)}), warnColour)
             .save("Stop.png") && ok;
    for (int number = 1; number <= 7; ++number)
        ok = layer(number).save(QString("Layer%1.png").arg(number)) && ok;
    ok = lamp(true).save("On.png") && lamp(false).save("Off.png") && ok;
    ok = checkBox(true).save("CheckOn.png") && checkBox(false).save("CheckOff.png") && ok;
    ok = faceCenter().save("manuFaceCenter.png") && ok;
    ok = chuckTest().save("ChuckTest.png") && ok;
    return ok;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool made = splash().save("Splash.png") && icon().save("Vorlan.ico", "ico");
    return made && buttonPictures() ? 0 : 1;
}
