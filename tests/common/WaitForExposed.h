#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// Waits until the window system has exposed the widget's window, and then
// until it has answered every request sent before, whose events are handled:
// a display server that a loaded machine serves slowly otherwise reports a
// window's earlier size after the last one was asked for, and the window
// takes that size again for a while.  The limit is far above any real wait,
// like WaitFor's: QTest's own five seconds are missed by such a server, and a
// test that fails then says nothing of the code under test.
inline bool WaitForExposed(QWidget *p_widget)
{
    constexpr int PatienceMs = 120000;
    if (!QTest::qWaitForWindowExposed(p_widget, PatienceMs))
        return false;
    QGuiApplication::sync();
    return true;
}
