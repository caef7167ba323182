/*
 * Keeps two kinds of state for a zoomable grid view: the lines and zoom tables, built by the first
 * paint, and the current level and scale, which the wheel changes and each paint reads.
 */
#pragma once

#include <QColor>
#include <QOpenGLFunctions_3_0>
#include <QOpenGLWidget>

#include <array>
#include <vector>

// A plane OpenGL view: a zoomable grid with a reference square, in the view
// colours of "SysConfig.ini".  Stand-alone; it shows no document.  GUI
// thread only.
class CGraph2DWidget : public QOpenGLWidget, protected QOpenGLFunctions_3_0
{
    Q_OBJECT

public:
    static constexpr int StepCount = 13;
    // The 12 gaps between the 13 steps hold m_subLevels levels each, and the last step adds one:
    // 12 * 8 + 1 = 97. Change the three numbers together, or the table indexes no longer fit.
    static constexpr int LevelCount = 97;

    explicit CGraph2DWidget(QWidget *p_parent = nullptr);
    ~CGraph2DWidget() override;

    QColor BackgroundColour() const { return m_background; }
    QColor GridColour() const { return m_grid; }
    double Scale() const { return m_scale; }
    int ZoomLevel() const { return m_zoomLevel; }
    double GridStep() const { return m_gridStep; }

protected:
    void initializeGL() override;
    void resizeGL(int p_width, int p_height) override;
    void paintGL() override;
    void wheelEvent(QWheelEvent *p_event) override;

private:
    struct GridLine
    {
        double x1, y1, x2, y2;
    };

    void BuildZoomTables();
    void BuildGrid();
    void DrawVerticalLines();
    void DrawHorizontalLines();
    void DrawReferenceSquare();
    void SetColour(const QColor &p_colour);

    QColor m_background;
    QColor m_grid;
    double m_cellSize = 10.0;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    std::vector<GridLine> m_verticalLines;
    std::vector<GridLine> m_horizontalLines;
    int m_verticalCenter = 0;
    int m_horizontalCenter = 0;
    // Index distance between drawn lines; it must stay at least 1 for the drawing loops to end.
    int m_lineStride = 1;
    double m_gridStep = 0.0;
    int m_zoomLevel = 0;
    int m_levelBase = 0;
    std::array<double, StepCount> m_steps{};
    std::array<double, LevelCount> m_levelScales{};
    std::array<double, LevelCount> m_levelIndexes{};
    std::array<double, LevelCount> m_levelSteps{};
    // Pixels that one grid step spans at a main zoom level, from which the level's scale follows.
    double m_basePixels = 20.0;
    int m_subLevels = 8;
    double m_scale = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    // Holds the grid back until paintGL, when the widget's size is known.
    bool m_firstPaint = true;
    bool m_functionsReady = false;
};
