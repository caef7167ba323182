#pragma once

#include <Aspect_Window.hxx>

class QWidget;

// Lets OpenCASCADE draw into a Qt widget: the widget's native window is the
// drawable, its rectangle the window's size.  The widget must paint nothing
// itself (no paint engine, painting on screen).  Used by the 3D views of the
// program and of the nesting thumbnails.
class OcctWindow : public Aspect_Window
{
    DEFINE_STANDARD_RTTIEXT(OcctWindow, Aspect_Window)

public:
    explicit OcctWindow(QWidget *p_widget);

    void Map() const override;
    void Unmap() const override;
    // Which borders moved since the last call: an edge counts as moved when
    // it lies more than 2 pixels from where it was.
    Aspect_TypeOfResize DoResize() override;
    Standard_Boolean DoMapping() const override { return Standard_True; }
    Standard_Boolean IsMapped() const override;
    Standard_Real Ratio() const override;
    void Position(Standard_Integer &p_x1, Standard_Integer &p_y1, Standard_Integer &p_x2,
                  Standard_Integer &p_y2) const override;
    void Size(Standard_Integer &p_width, Standard_Integer &p_height) const override;
    Aspect_Drawable NativeHandle() const override;
    Aspect_Drawable NativeParentHandle() const override;
    Aspect_FBConfig NativeFBConfig() const override { return nullptr; }

    // The resize kind for borders that moved, from the old rectangle to the
    // new one (left, top, right, bottom each).
    static Aspect_TypeOfResize ResizeKind(const int p_old[4], const int p_new[4]);

private:
    void StoreRectangle();

    int m_rect[4] = {0, 0, 0, 0}; // left, top, right, bottom
    QWidget *m_widget;
};
