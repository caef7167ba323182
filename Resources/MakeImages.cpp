// Draws the splash image, the program icon, the pictures of the window's
// buttons and the part dialogs' pictures in Resources/Images.
//   g++ -fPIC MakeImages.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/make-images
//   (cd Images && QT_QPA_PLATFORM=offscreen /tmp/make-images)
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

// Paints a fixed set of pictures with QPainter and writes them as files into the working
// directory. The painting functions work in memory and return a QImage; saving happens in main,
// buttonPictures and partPictures, which hold the file names. Those two pass failures up as a bool
// that main turns into the exit status. The colour constants are shared by many pictures, so
// changing one recolours them all together. The functions keep no other common state, but they
// draw text, so the QGuiApplication in main has to exist before they are called.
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
    // The corner radius of 40 is half the height of 80, which makes the ends full half circles.
    // The ellipse drawn next has a vertical radius of 40 about y = 150, so it spans the same 110
    // to 190 as the body and reads as its open end; change these numbers together.
    painter.drawRoundedRect(QRectF(40, 110, 215, 80), 40, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(steel, 4));
    painter.drawEllipse(QPointF(250, 150), 22, 40);
    painter.setPen(QPen(laser, 3));
    painter.drawLine(QPointF(150, 110), QPointF(150, 190));
    // The pen is switched off so that the dot is a plain filled disc; the 3 pixel pen left from
    // the cut line would otherwise outline it and make it larger.
    painter.setPen(Qt::NoPen);
    painter.setBrush(laser);
    painter.drawEllipse(QPointF(150, 110), 6, 6);

    // Qt substitutes another family where this one is not installed. The text widths then change
    // while the positions stay fixed, so look at the pictures after running on a new machine.
    QFont title("DejaVu Sans", 30, QFont::Bold);
    painter.setFont(title);
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    // Given a point, drawText takes it as the left end of the text's baseline, not as its top
    // corner, so the letters stand above y = 160.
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
    // A new QImage has undefined pixels, so the fill must come before any painting; here it also
    // makes the area outside the rounded corners see-through.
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
    // The ring has its centre at y = 24 and a radius of 14, so y = 10 puts the spot exactly on its
    // topmost point.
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

// One row of the table below. The rows use aggregate initialisation and mostly leave out the side,
// which together with a default member value needs C++14 or later.
struct Tile
{
    // Passed unchanged to QImage::save, which picks the image format from the suffix.
    const char *file;
    const char *glyph;
    QColor colour;
    int side = 32; // the manual panel's are smaller, to leave room for their texts
};

// The rows copy the colours defined above, so those definitions must stay ahead of the table. The
// file name is what tells rows apart: a repeated one would overwrite the earlier picture, while
// glyphs do repeat, as CP and IP do in different colours.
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

// Paints one row of the table; everything is derived from the side, so a new size needs no other
// change here.
static QImage tile(const Tile &p_tile)
{
    const int side = p_tile.side;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p_tile.colour);
    // The tile keeps one pixel free all round for its smoothed edge. Dividing by 5.0 rather than 5
    // keeps the fraction of the radius: 6.4 for a side of 32 and 4.4 for 22.
    painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 5.0, side / 5.0);
    // Counts bytes, which equals characters because the glyph is read as Latin-1 further down.
    const int length = int(qstrlen(p_tile.glyph));
    // Glyphs of three or more characters get the smaller font. The integer arithmetic runs from
    // left to right: at side 32 it gives 11 or 8 points, at side 22 it gives 11 * 22 / 32 = 7 or 8
    // * 22 / 32 = 5, and the latter is raised to the minimum of 6 below.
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
    // Moves the origin to the middle of the picture, so that the rotation turns the arrow about
    // its centre and not about the top left corner.
    painter.translate(24, 24);
    // Keeps the unrotated state, so that the restore after the arrow leaves the axis letter
    // upright whatever the angle.
    painter.save();
    // The polygon points to the right at angle 0. With y running downwards a positive angle turns
    // clockwise, so -90 points up and 90 points down.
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

// Fills one polygon given on a 32 by 32 grid, whatever the size of the final picture.
static QImage processCommand(const QPolygonF &p_shape, const QColor &p_colour)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shrinks the 32 unit grid to the 22 pixels of the image. A corner at (8, 4), for example,
    // lands at (5.5, 2.75). Shapes must stay within 0 to 32 or they are clipped.
    painter.scale(22.0 / 32.0, 22.0 / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p_colour);
    painter.drawPolygon(p_shape);
    return image;
}

// Separate from processCommand because that one takes a single polygon and this picture has two
// bars. On the same 32 unit grid they cover x from 7 to 14 and from 18 to 25, which is symmetric
// about 16. Smoothing stays off, so their edges fall on whole pixels.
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
    // Being static, the table is built on the first call and reused by the later ones.
    static const QColor colours[7] = {QColor(0, 200, 0),   QColor(0, 200, 220), QColor(225, 5, 225),
                                      QColor(230, 200, 0), QColor(0, 162, 232), QColor(112, 146, 190),
                                      QColor(150, 150, 150)};
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // The number must lie between 1 and 7, as it indexes the seven colours without a check; the
    // loop in buttonPictures keeps to that range. A further layer needs a colour here and a higher
    // bound there.
    painter.setBrush(colours[p_number - 1]);
    // The half pixel offset centres the one pixel pen on whole pixels: the left edge covers
    // exactly 2 to 3. At whole coordinates smoothing would spread the line over two paler pixels.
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

// Draws both states from the same frame, so that swapping the pictures moves nothing but the fill
// and the tick.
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
        // The brush still holds the fill colour here, but a polyline is never filled, so only the
        // white stroke appears.
        painter.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(10.5, 16), QPointF(17, 8)}));
    }
    return image;
}

// The tick the style sheets draw on a checked box's own fill: white on
// nothing, the size of the box inside its border.
static QImage checkMark()
{
    QImage image(14, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Half the pen's width, 1.1, is added around these points, so the tick reaches from 1.9 to
    // 12.1 across and down to 11.6, inside the 14 pixels. A thicker pen needs the points moved
    // inwards.
    painter.drawPolyline(QPolygonF({QPointF(3, 7.5), QPointF(6, 10.5), QPointF(11, 4)}));
    return image;
}

// The ribbon's overflow marker "»" in a look's text colour: the toolkit's own
// is drawn in black, which the black look's ribbon all but hides.  Two
// chevrons in the width the tool bar gives its marker (12 pixels).
static QImage overflowMarker(const QColor &p_colour)
{
    QImage image(10, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(p_colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each chevron is 3 wide, so they cover 1.5 to 4.5 and 5.5 to 8.5. With half the pen's width
    // of 0.8 added, the marker runs from 0.7 to 9.3 and is not clipped by the image's 10 pixels.
    for (double left : {1.5, 5.5})
        painter.drawPolyline(QPolygonF({QPointF(left, 3.5), QPointF(left + 3, 7), QPointF(left, 10.5)}));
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
    // Half of the image's 258 by 218. The section, the axes and the letters are all placed from
    // this point, so a new image size only needs it changed.
    const QPointF centre(129, 109);
    const QRectF section(centre.x() - 70, centre.y() - 70, 140, 140);
    // The pen itself is the tube's wall: centred on the outline, which is 70 from the centre, it
    // covers 65 to 75.
    painter.setPen(QPen(steel, 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(section, 12, 12);
    painter.setPen(QPen(laser, 2, Qt::DashLine));
    painter.drawLine(QPointF(centre.x(), section.top()), QPointF(centre.x(), section.bottom()));
    painter.drawLine(QPointF(section.left(), centre.y()), QPointF(section.right(), centre.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(laser);
    painter.drawEllipse(centre, 4, 4);
    // Text is drawn with the pen, which was switched off for the centre dot, so it has to be set
    // again or the letters would not appear.
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    painter.setFont(QFont("DejaVu Sans", 12, QFont::Bold));
    // The points are the left ends of the letters' baselines: A sits above the centre, B to the
    // right, C below and D to the left. C has the larger offset of 50 because its letter rises
    // upwards from the baseline, back towards the centre.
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
    // Painted after the tube, so the chuck hides it from x = 70 to 130 and the tube seems to pass
    // through. The jaws come later still, at y from 44 to 60 and from 90 to 106, just clear of the
    // tube's 62 to 88.
    painter.setBrush(machineColour);
    painter.drawRoundedRect(QRectF(70, 20, 60, 110), 8, 8);
    painter.setBrush(laser);
    for (double y : {44.0, 90.0})
        painter.drawRect(QRectF(90, y, 20, 16));
    painter.setBrush(QColor(0x9a, 0x9a, 0x9a));
    // Five supports stand 140 apart, at x = 250, 390, 530, 670 and 810. Their tops touch the
    // tube's underside at y = 88 and their posts end on the bench at 130. The labels below repeat
    // the 250 and 140, so change both places together.
    for (int holder = 0; holder < 5; ++holder) {
        const double x = 250 + 140 * holder;
        painter.drawRect(QRectF(x - 4, 92, 8, 38));
        painter.drawPolygon(QPolygonF({QPointF(x - 18, 88), QPointF(x + 18, 88), QPointF(x, 100)}));
    }
    QFont label("DejaVu Sans", 10);
    painter.setFont(label);
    painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    // Counts from 1 for the label's text and takes the 1 off again for the position; the fifth
    // support gets its own label after the loop.
    for (int holder = 1; holder <= 4; ++holder)
        painter.drawText(QPointF(250 + 140 * (holder - 1) - 8, 152), QString("H%1").arg(holder));
    painter.drawText(QPointF(250 + 140 * 4 - 10, 152), "OFF");
    return image;
}

// Writes the tiles, the jog arrows and the other small pictures, and returns false if any save
// failed.
static bool buttonPictures()
{
    bool ok = true;
    // The save stands before ok in the && on purpose: it runs even after an earlier failure, so
    // one unwritable file does not keep the remaining tiles from being made. With ok in front, the
    // first failure would skip them all.
    for (const Tile &t : tiles)
        ok = tile(t).save(t.file) && ok;
    // The letter and angle are independent of the file name: APlus and ASub show a B. Y and Z
    // share the angles -90 and 90, so only the letter tells them apart, while the B pair points up
    // to the right and up to the left.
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
    // Within such a pair the second picture is written only once the first has succeeded; a
    // failure of either one ends up in ok.
    ok = lamp(true).save("On.png") && lamp(false).save("Off.png") && ok;
    ok = checkBox(true).save("CheckOn.png") && checkBox(false).save("CheckOff.png") && ok;
    ok = checkMark().save("CheckMark.png") && ok;
    // Light and Dark stand for the marker's own colour, so the light one is meant for a dark
    // ribbon.
    ok = overflowMarker(QColor(0xd3, 0xd3, 0xd3)).save("OverflowLight.png") && ok;
    ok = overflowMarker(QColor(0x20, 0x21, 0x24)).save("OverflowDark.png") && ok;
    ok = faceCenter().save("manuFaceCenter.png") && ok;
    ok = chuckTest().save("ChuckTest.png") && ok;
    return ok;
}

// Part pictures of the part library, the new part wizard and the railing
// dialog: a tube seen from the side, its cuts in the laser's colour, and on
// the large pictures the letters of the sizes the dialogs ask for.
enum EndStyle { Flat, SingleOblique, TwinOblique, SingleCurve, TwinCurve, RoundHole, RectHole, RhombusHole, VGroove };

// Centres the text on the given point by means of a 120 by 24 box around it; longer text would run
// over the box. The font is the caller's, but the pen is replaced and stays so after the call,
// which partPicture relies on for its last line.
static void letter(QPainter &p_painter, const QPointF &p_at, const QString &p_text)
{
    p_painter.setPen(QColor(0xe8, 0xe8, 0xe8));
    p_painter.drawText(QRectF(p_at - QPointF(60, 12), QSizeF(120, 24)), Qt::AlignCenter, p_text);
}

// One end of the tube at x, cut square, slanted or to the curve of a tube
// of its own size, which bows into the tube (p_inward -1 at the right end,
// 1 at the left).
static void tubeEnd(QPainterPath &p_outline, double p_x, double p_top, double p_bottom, EndStyle p_cut, int p_inward)
{
    // The left end is drawn from bottom to top, with the two heights swapped, so the plain
    // difference would be negative there.
    const double height = std::abs(p_bottom - p_top);
    // A slant moves the end point left by 0.45 of the height at either end, without using
    // p_inward: a height of 121.5 gives about 54.7. At the right end that is the lower corner, at
    // the left end the upper one. A curve's control point lies half the height inwards, and a
    // quadratic curve reaches halfway to it, so the bow is a quarter of the height, about 30.4.
    if (p_cut == SingleOblique || p_cut == TwinOblique)
        p_outline.lineTo(p_x - height * 0.45, p_bottom);
    else if (p_cut == SingleCurve || p_cut == TwinCurve)
        p_outline.quadTo(QPointF(p_x + p_inward * height * 0.5, (p_top + p_bottom) / 2), QPointF(p_x, p_bottom));
    else
        p_outline.lineTo(p_x, p_bottom);
}

// Draws the tube's body, then the cut in its wall and, if asked, the sizes. All positions are
// fractions of the picture's size, so the small button and the large picture come from the same
// code.
static QImage partPicture(bool p_round, EndStyle p_style, const QSize &p_size, bool p_letters)
{
    QImage image(p_size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = p_size.width();
    const double h = p_size.height();
    // For 600 by 450 this gives left 72, right 528, top 157.5 and bottom 279; the margins leave
    // room for the letters and for ends that reach past the nominal length.
    const double left = w * 0.12, right = w * 0.88, top = h * 0.35, bottom = h * 0.62;
    const bool leftCut = p_style == TwinOblique || p_style == TwinCurve;
    // Relies on the order of EndStyle: the four end cuts follow Flat and finish with TwinCurve. A
    // new end cut must be put among them, a new hole after them.
    const bool rightCut = p_style != Flat && p_style <= TwinCurve;
    QPainterPath outline(QPointF(left, top));
    outline.lineTo(right, top);
    tubeEnd(outline, right, top, bottom, rightCut ? p_style : Flat, -1);
    outline.lineTo(left, bottom);
    QPainterPath closing(QPointF(left, bottom));
    // The outline runs clockwise from the top left corner, so the left end is travelled upwards;
    // hence bottom is passed as p_top and top as p_bottom, with 1 as the inward direction.
    tubeEnd(closing, left, bottom, top, leftCut ? p_style : Flat, 1);
    // The second path starts at the point where the outline ended, so joining them adds no visible
    // line and the body is filled as one shape.
    outline.connectPath(closing);
    // Gives 4 pixels at a width of 600; at 180 it would be 1.2, too thin to see well, so 2 is the
    // floor.
    painter.setPen(QPen(steel, std::max(2.0, w / 150)));
    painter.setBrush(QColor(0x3a, 0x3d, 0x42));
    painter.drawPath(outline);
    if (p_round) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(left, (top + bottom) / 2), QPointF(right, (top + bottom) / 2));
    } else {
        // Two lines at 15 percent of the height from the edges mark the square tube, where the
        // round one has a single line along its middle.
        painter.drawLine(QPointF(left, top + (bottom - top) * 0.15), QPointF(right, top + (bottom - top) * 0.15));
        painter.drawLine(QPointF(left, bottom - (bottom - top) * 0.15), QPointF(right, bottom - (bottom - top) * 0.15));
    }
    // The cut into the wall, in the middle of the length.
    painter.setPen(QPen(laser, std::max(2.0, w / 120)));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre(w / 2, (top + bottom) / 2);
    // Half the size of a round hole: at a tube height of 121.5 it is about 34, so the circle takes
    // a little over half of the wall. The other cuts are multiples of it, and the groove goes down
    // twice this value from the top edge, open at the top. End cuts and Flat match no branch and
    // draw nothing here.
    const double hole = (bottom - top) * 0.28;
    if (p_style == RoundHole)
        painter.drawEllipse(centre, hole, hole);
    else if (p_style == RectHole)
        painter.drawRect(QRectF(centre - QPointF(hole * 1.4, hole), QSizeF(hole * 2.8, hole * 2)));
    else if (p_style == RhombusHole)
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -hole * 1.3), centre + QPointF(hole * 1.3, 0),
                                       centre + QPointF(0, hole * 1.3), centre + QPointF(-hole * 1.3, 0)}));
    else if (p_style == VGroove)
        painter.drawPolyline(QPolygonF({QPointF(w / 2 - hole * 1.5, top), QPointF(w / 2, top + hole * 2),
                                        QPointF(w / 2 + hole * 1.5, top)}));
    if (!p_letters)
        return image;
    painter.setFont(QFont("DejaVu Sans", std::max(9, int(h / 28)), QFont::Bold));
    // The cut's wide orange pen is still set and would be used for the dimension line.
    painter.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 1));
    painter.drawLine(QPointF(left, bottom + h * 0.12), QPointF(right, bottom + h * 0.12));
    letter(painter, QPointF(w / 2, bottom + h * 0.17), "L");
    letter(painter, QPointF(left - w * 0.06, (top + bottom) / 2), p_round ? "R" : "H");
    if (!p_round)
        letter(painter, QPointF(left + w * 0.05, top - h * 0.06), "W");
    letter(painter, QPointF(right + w * 0.05, top - h * 0.03), "t");
    // The escape is stored as two UTF-8 bytes, which QString's conversion from a plain literal
    // decodes. Passing it through fromLatin1, as the tiles do, would show two wrong characters
    // instead.
    if (p_style == SingleOblique || p_style == TwinOblique)
        letter(painter, QPointF(right - w * 0.02, bottom + h * 0.06), "\u03b1");
    if (p_style == TwinOblique)
        letter(painter, QPointF(left + w * 0.02, bottom + h * 0.06), "\u03b2");
    // Also relies on the order of EndStyle: whatever comes from RoundHole onwards counts as a cut
    // in the wall and gets its sizes and the distance Y, measured from the left end to the middle.
    if (p_style >= RoundHole) {
        letter(painter, QPointF(w / 2, top - h * 0.08), p_style == RoundHole ? "r" : p_style == VGroove ? "w, h" : "w, h, r");
        // Drawn with the thin pen that the letter call before it has set.
        painter.drawLine(QPointF(left, top - h * 0.15), QPointF(w / 2, top - h * 0.15));
        letter(painter, QPointF((left + w / 2) / 2, top - h * 0.2), "Y");
    }
    return image;
}

// A section as the new part wizard shows it; with letters, the sizes of the
// profile's page.
static QImage section(const QString &p_kind, const QSize &p_size, bool p_letters)
{
    QImage image(p_size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The section takes 0.6 of the shorter side: 72 in a picture of 120, 240 in one of 400. The
    // wall is 0.14 of that, about 10 and 33.6.
    const double w = p_size.width(), h = p_size.height(), s = std::min(w, h) * 0.6;
    const QRectF box(QPointF((w - s) / 2, (h - s) / 2), QSizeF(s, s));
    const double t = s * 0.14;
    QPainterPath shape;
    if (p_kind == "Circle") {
        shape.addEllipse(box);
        shape.addEllipse(box.adjusted(t, t, -t, -t));
    } else if (p_kind == "Rect") {
        shape.addRoundedRect(box, s * 0.12, s * 0.12);
        shape.addRoundedRect(box.adjusted(t, t, -t, -t), s * 0.05, s * 0.05);
    } else if (p_kind == "Obround") {
        // Widened by 0.2 and lowered by 0.15 of the size on each side, the box becomes 1.4 by 0.7,
        // twice as wide as high. Half the height as radius makes the ends half circles, and doing
        // the same for the inset shape keeps the wall equally thick round the bends.
        const QRectF wide = box.adjusted(-s * 0.2, s * 0.15, s * 0.2, -s * 0.15);
        shape.addRoundedRect(wide, wide.height() / 2, wide.height() / 2);
        const QRectF inner = wide.adjusted(t, t, -t, -t);
        shape.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    } else if (p_kind == "L") {
        // The first corner is repeated at the end because addPolygon does not close the outline;
        // without it the pen would leave out the last edge.
        shape.addPolygon(QPolygonF({box.topLeft(), box.topLeft() + QPointF(t, 0), box.bottomLeft() + QPointF(t, -t),
                                    box.bottomRight() + QPointF(0, -t), box.bottomRight(), box.bottomLeft(), box.topLeft()}));
    } else if (p_kind == "U") {
        shape.addPolygon(QPolygonF({box.topLeft(), box.topLeft() + QPointF(t, 0), box.bottomLeft() + QPointF(t, -t),
                                    box.bottomRight() + QPointF(-t, -t), box.topRight() + QPointF(-t, 0), box.topRight(),
                                    box.bottomRight(), box.bottomLeft(), box.topLeft()}));
    } else {
        // Reached for H and for any other kind not named above, so a misspelt kind shows this
        // profile instead of failing.
        const double mid = box.center().x();
        shape.addRect(QRectF(box.topLeft(), QSizeF(s, t)));
        shape.addRect(QRectF(box.bottomLeft() - QPointF(0, t), QSizeF(s, t)));
        // The web starts below the upper flange and ends above the lower one, so the three
        // rectangles touch but never overlap; under the odd-even rule an overlap would be left
        // unpainted.
        shape.addRect(QRectF(QPointF(mid - t / 2, box.top() + t), QSizeF(t, s - 2 * t)));
    }
    // Makes the tubes hollow: a point in the inner outline lies inside two outlines, an even
    // number, and is not filled, while the wall lies inside one.
    shape.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(steel, 2));
    painter.setBrush(QColor(0x5a, 0x5f, 0x66));
    painter.drawPath(shape);
    if (!p_letters)
        return image;
    painter.setFont(QFont("DejaVu Sans", int(h / 24), QFont::Bold));
    letter(painter, QPointF(w / 2, box.bottom() + h * 0.08), "A");
    letter(painter, QPointF(box.left() - w * 0.07, h / 2), "B");
    letter(painter, QPointF(box.left() + t / 2, box.top() - h * 0.06), "C");
    letter(painter, QPointF(box.right() - t, box.bottom() - t - h * 0.05), "D");
    // Only the U has a second upright leg, so only it needs a thickness and a height on the right.
    if (p_kind == "U") {
        letter(painter, QPointF(box.right() - t / 2, box.top() - h * 0.06), "E");
        letter(painter, QPointF(box.right() + w * 0.07, h / 2), "F");
    }
    letter(painter, QPointF(box.left() + t * 1.8, box.bottom() - t * 1.8), "R");
    return image;
}

// The stair railing: the inclined crosspiece, the two columns, the montants
// up to the handrail, with the letters of the railing dialog.
static QImage stairRailing()
{
    QImage image(600, 450, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Since y runs downwards, the upper end has the smaller y: the crosspiece rises by 200 over a
    // run of 420. The letters further down are in fixed pixels and have to be moved by hand if
    // these points change.
    const QPointF low(90, 360), high(510, 160);
    const double rail = 130;
    painter.setPen(QPen(steel, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(low, high);                                      // crosspiece
    // The columns reach 40 past the crosspiece below and 40 past the pipe above; the lower one
    // runs from y = 190 to 400.
    painter.drawLine(low - QPointF(0, rail + 40), low + QPointF(0, 40)); // columns
    painter.drawLine(high - QPointF(0, rail + 40), high + QPointF(0, 40));
    painter.drawLine(low - QPointF(0, rail), high - QPointF(0, rail));  // surface pipe
    painter.setPen(QPen(steel, 4));
    const int montants = 6;
    for (int i = 1; i <= montants; ++i) {
        // Dividing by one more than the count spaces the bars evenly with a gap at either column:
        // the first is a seventh of the way, at x = 150. The cast matters, as i / 7 in integers
        // would be 0 for every bar.
        const QPointF at = low + (high - low) * (double(i) / (montants + 1));
        painter.drawLine(at, at - QPointF(0, rail));
    }
    painter.setFont(QFont("DejaVu Sans", 14, QFont::Bold));
    letter(painter, QPointF(300, 420), "W");
    letter(painter, QPointF(50, 320), "H1");
    letter(painter, QPointF(200, 250), "H2");
    letter(painter, QPointF(300, 110), "L");
    letter(painter, QPointF(140, 370), "M");
    letter(painter, QPointF(380, 265), "N");
    letter(painter, QPointF(470, 230), "A");
    return image;
}

// Like buttonPictures, carries on after a failed save and reports it at the end.
static bool partPictures()
{
    bool ok = true;
    // The name goes into the file name and may differ from the enumerator, as CircleHole does for
    // RoundHole. The flag adds the small picture without letters; SingleOblique and VGroove have
    // only the large one.
    const struct { const char *name; EndStyle style; bool libraryButton; } styles[] = {
        {"Flat", Flat, true},           {"SingleOblique", SingleOblique, false}, {"TwinOblique", TwinOblique, true},
        {"SingleCurve", SingleCurve, true}, {"TwinCurve", TwinCurve, true},       {"CircleHole", RoundHole, true},
        {"RectHole", RectHole, true},   {"RhombusHole", RhombusHole, true},      {"VGroove", VGroove, false},
    };
    for (const bool round : {true, false}) {
        const QString kind = round ? "Circle" : "Rect";
        for (const auto &style : styles) {
            // The name is put together from kind, style and suffix: the round tube's flat end
            // becomes CircleFlatExpand.png, and its small picture below CircleFlat.png. Changing
            // either word changes the files written.
            ok = partPicture(round, style.style, QSize(600, 450), true).save(kind + style.name + "Expand.png") && ok;
            if (style.libraryButton)
                ok = partPicture(round, style.style, QSize(180, 180), false).save(kind + style.name + ".png") && ok;
        }
    }
    // The kind has to match the strings compared in section, except H, which takes the final
    // branch there.
    const struct { const char *kind; const char *file; } profiles[] = {
        {"Circle", "NewCircle.png"}, {"Rect", "NewRect.png"}, {"Obround", "NewObround.png"},
        {"L", "NewLShape.png"},      {"U", "NewUShape.png"},  {"H", "NewHShape.png"},
    };
    for (const auto &profile : profiles)
        ok = section(profile.kind, QSize(120, 120), false).save(profile.file) && ok;
    for (const char *kind : {"L", "U", "H"})
        ok = section(kind, QSize(400, 400), true).save(QString(kind) + "TubeSize.png") && ok;
    return stairRailing().save("StairRailing.png") && ok;
}

int main(int argc, char **argv)
{
    // Needed before any text is drawn, because Qt's font handling is set up by the application
    // object.
    QGuiApplication app(argc, argv);
    // The format is named for the icon because it is not one of Qt's built-in ones but comes from
    // an image plugin; where that is absent, the save returns false.
    const bool made = splash().save("Splash.png") && icon().save("Vorlan.ico", "ico");
    // The && binds tighter than the conditional, so the status is 0 only if every step succeeded.
    // It also stops early: if the splash, the icon or a button picture fails, the part pictures
    // are not attempted.
    return made && buttonPictures() && partPictures() ? 0 : 1;
}
