/*
 * Draws a grid and a reference square with fixed-function OpenGL, one view unit per pixel and the
 * origin at the window's centre. The first paint builds the grid lines and zoom tables from the
 * widget's size at that moment; later paints only choose from them. The wheel changes the zoom
 * level and with it the scale, then asks for a repaint, which derives the grid step and line
 * stride from the level. The horizontal lines must follow the vertical ones, since they build on
 * the transform and colour those leave behind.
 */
#include "view/Graph2DWidget.h"

#include "params/FlatConfig.h"

#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Model units per grid step, coarse to fine. BuildZoomTables divides by them, so none may be 0.
const double ZoomSteps[CGraph2DWidget::StepCount] = {100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
// The widget's smaller side shows this many model units at the first paint.
constexpr double FirstPaintSpan = 690.0;
// Every fifth vertical line right of the centre reaches this much further.
constexpr double MajorLineOverhang = 100.0;
constexpr int MajorLineEvery = 5;
constexpr double HorizontalLineOverhang = 10000.0;
constexpr double ReferenceHalfSide = 300.0;
const QColor ReferenceColour(160, 160, 160);

QColor ColourFromConfig(const char *p_red, const char *p_green, const char *p_blue, int p_r, int p_g, int p_b)
{
    return QColor(ReadSysConfig(p_red, p_r).toInt(), ReadSysConfig(p_green, p_g).toInt(),
                  ReadSysConfig(p_blue, p_b).toInt());
}

} // namespace

CGraph2DWidget::CGraph2DWidget(QWidget *p_parent)
    : QOpenGLWidget(p_parent)
    , m_background(ColourFromConfig("BkRColor", "BkGColor", "BkBColor", 18, 49, 96))
    , m_grid(ColourFromConfig("GridRColor", "GridGColor", "GridBColor", 31, 58, 101))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CGraph2DWidget::~CGraph2DWidget() = default;

void CGraph2DWidget::initializeGL()
{
    // False when the context cannot offer the 3.0 functions; resizeGL and paintGL then return
    // before their first OpenGL call.
    m_functionsReady = initializeOpenGLFunctions();
    if (m_functionsReady)
        glEnable(GL_DEPTH_TEST);
}

void CGraph2DWidget::resizeGL(int p_width, int p_height)
{
    if (!m_functionsReady)
        return;
    const int height = p_height == 0 ? 1 : p_height;
    glViewport(0, 0, p_width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Keeps one unit to one pixel: a width of 800 spans -400 to 400. The scale applied in paintGL
    // is therefore in pixels per model unit.
    glOrtho(-(p_width / 2), p_width / 2, -(height / 2), height / 2, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Fills the tables from the 13 main steps, with the scale interpolated linearly between
// neighbours. Steps 100 and 50 give scales 20 / 100 = 0.2 and 20 / 50 = 0.4, so level 4, halfway,
// has scale 0.3 and still uses grid step 100.
void CGraph2DWidget::BuildZoomTables()
{
    std::copy(std::begin(ZoomSteps), std::end(ZoomSteps), m_steps.begin());
    for (int k = 0; k + 1 < StepCount; ++k) {
        const double scale = m_basePixels / m_steps[size_t(k)];
        const double next = m_basePixels / m_steps[size_t(k + 1)];
        for (int m = 0; m < m_subLevels; ++m) {
            const size_t level = size_t(k * m_subLevels + m);
            m_levelScales[level] = scale + (next - scale) * m / m_subLevels;
            m_levelSteps[level] = m_steps[size_t(k)];
        }
    }
    // The loop fills levels 0 to 95 only, as the last main step has no successor to interpolate
    // towards.
    m_levelScales[LevelCount - 1] = m_basePixels / m_steps[StepCount - 1];
    m_levelSteps[LevelCount - 1] = m_steps[StepCount - 1];
    for (int level = 0; level < LevelCount; ++level)
        m_levelIndexes[size_t(level)] = level;
}

// Runs once, at the first paint, so the line range keeps that size when the widget is resized
// later.
void CGraph2DWidget::BuildGrid()
{
    const int width = this->width();
    const int height = this->height();
    m_left = -2 * width;
    m_right = 2 * width;
    m_top = 2 * height;
    m_bottom = -2 * height;
    // This scale fits the span rather than coming from the zoom tables; it holds until a wheel
    // event picks a level.
    m_scale = std::min(width, height) / FirstPaintSpan;
    m_offsetX = m_offsetY = 0.0;
    m_levelBase = 0;
    BuildZoomTables();
    m_verticalLines.clear();
    m_horizontalLines.clear();
    // A width of 800 gives x from -1600 to 1600 in cells of 10, that is 321 lines, and the centre
    // index 160 falls on x 0.
    for (int i = 0; i <= int((m_right - m_left) / m_cellSize); ++i) {
        const double x = m_left + i * m_cellSize;
        m_verticalLines.push_back({x, double(m_top), x, double(m_bottom)});
    }
    for (int j = 0; j <= int((m_top - m_bottom) / m_cellSize); ++j) {
        const double y = m_bottom + j * m_cellSize;
        m_horizontalLines.push_back({double(m_left), y, double(m_right), y});
    }
    m_verticalCenter = int(m_verticalLines.size()) / 2;
    m_horizontalCenter = int(m_horizontalLines.size()) / 2;
}

void CGraph2DWidget::SetColour(const QColor &p_colour)
{
    glColor3d(p_colour.redF(), p_colour.greenF(), p_colour.blueF());
}

void CGraph2DWidget::paintGL()
{
    // Without OpenGL 3.0 there is nothing to draw with.
    if (!m_functionsReady)
        return;
    glClearColor(GLfloat(m_background.redF()), GLfloat(m_background.greenF()), GLfloat(m_background.blueF()), 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_firstPaint) {
        BuildGrid();
        m_firstPaint = false;
    }
    m_gridStep = m_levelSteps[size_t(m_zoomLevel + m_levelBase)];
    // Step 100 draws every tenth line of the 10-unit grid, step 20 every second. Steps below 10
    // would give 0, and the drawing loops would never advance, so 1 is the least.
    m_lineStride = std::max(1, int(m_gridStep / m_cellSize));

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Only X is scaled at first, so the vertical lines can give their Y ends in pixels from the
    // window's height. Y is scaled afterwards, for the horizontal lines.
    glScaled(m_scale, 1.0, 1.0);
    glTranslated(m_offsetX, 0.0, 0.0);
    DrawVerticalLines();
    glScaled(1.0, m_scale, 1.0);
    glTranslated(0.0, m_offsetY, 0.0);
    DrawHorizontalLines();
    DrawReferenceSquare();
}

void CGraph2DWidget::DrawVerticalLines()
{
    const double halfHeight = height() / 2.0;
    // Zoomed in, only the lines inside the visible half-width are drawn.
    const int visible = m_scale > 1.0 ? int(width() / 2.0 / m_scale / m_cellSize) + 1
                                      : int(m_verticalLines.size());
    // The colour stays current for DrawHorizontalLines, which sets none itself.
    SetColour(m_grid);
    glBegin(GL_LINES);
    int drawn = 0;
    for (int i = m_verticalCenter; i < int(m_verticalLines.size()) && i - m_verticalCenter <= visible;
         i += m_lineStride, ++drawn) {
        const double overhang = drawn % MajorLineEvery == 0 ? MajorLineOverhang : 0.0;
        glVertex2d(m_verticalLines[size_t(i)].x1, halfHeight + overhang);
        glVertex2d(m_verticalLines[size_t(i)].x1, -halfHeight - overhang);
    }
    // Starts one stride left of the centre, whose line the first loop has drawn.
    for (int i = m_verticalCenter - m_lineStride; i >= 0 && m_verticalCenter - i <= visible; i -= m_lineStride) {
        glVertex2d(m_verticalLines[size_t(i)].x1, halfHeight);
        glVertex2d(m_verticalLines[size_t(i)].x1, -halfHeight);
    }
    glEnd();
}

void CGraph2DWidget::DrawHorizontalLines()
{
    const double halfWidth = width() / 2.0;
    glBegin(GL_LINES);
    for (int j = m_horizontalCenter; j < int(m_horizontalLines.size()); j += m_lineStride) {
        glVertex2d(-halfWidth - HorizontalLineOverhang, m_horizontalLines[size_t(j)].y1);
        glVertex2d(halfWidth + HorizontalLineOverhang, m_horizontalLines[size_t(j)].y1);
    }
    for (int j = m_horizontalCenter - m_lineStride; j >= 0; j -= m_lineStride) {
        glVertex2d(-halfWidth - HorizontalLineOverhang, m_horizontalLines[size_t(j)].y1);
        glVertex2d(halfWidth + HorizontalLineOverhang, m_horizontalLines[size_t(j)].y1);
    }
    glEnd();
}

void CGraph2DWidget::DrawReferenceSquare()
{
    // Starts from a fresh transform with both axes scaled. At the first paint the square's 600
    // units take 600 / 690, about 87 percent, of the widget's smaller side.
    glLoadIdentity();
    glScaled(m_scale, m_scale, 1.0);
    glTranslated(m_offsetX, m_offsetY, 0.0);
    glEnable(GL_MULTISAMPLE);
    glLineWidth(2.0f);
    SetColour(ReferenceColour);
    glBegin(GL_LINE_LOOP);
    // Z 1 lies nearer the viewer than the grid at 0; at equal depth the depth test would let grid
    // pixels drawn earlier win.
    glVertex3d(-ReferenceHalfSide, ReferenceHalfSide, 1.0);
    glVertex3d(ReferenceHalfSide, ReferenceHalfSide, 1.0);
    glVertex3d(ReferenceHalfSide, -ReferenceHalfSide, 1.0);
    glVertex3d(-ReferenceHalfSide, -ReferenceHalfSide, 1.0);
    glEnd();
}

void CGraph2DWidget::wheelEvent(QWheelEvent *p_event)
{
    // The delta comes in eighths of a degree and a usual wheel notch is 15 degrees: 120 * 0.125 /
    // 15 = 1 level. Smaller turns are cut to 0.
    const int steps = int(p_event->angleDelta().y() * 0.125 / 15);
    const int level = m_zoomLevel + steps;
    // Beyond the first or last level the zoom stays where it is.
    if (level > m_levelIndexes.front() - 1 && level < m_levelIndexes.back() + 1) {
        m_zoomLevel = level;
        m_scale = m_levelScales[size_t(level + m_levelBase)];
        update();
    }
}
