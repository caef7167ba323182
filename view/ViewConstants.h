#pragma once

#include <QColor>

#include <gp_Dir.hxx>

// What the 3D view and its editing commands share: the tube axis, the up
// direction and the console colours of their messages.

// The tube axis (Y) and the direction up from the machine bed (Z).
inline const gp_Dir TubeAxisDirection(0.0, 1.0, 0.0);
inline const gp_Dir UpDirection(0.0, 0.0, 1.0);

// Console colours: plain operation lines (the editing-command log among
// them), warnings and errors, results, and alarms (a console line in the
// alarm colour also raises a row of the alarm panel).
inline const QColor CommandLogColour(80, 127, 128);
inline const QColor WarningColour(255, 97, 2);
inline const QColor ResultColour(0, 200, 0);
inline const QColor HighlightColour(255, 204, 0);

// The palette of the view's own markers, in order.
inline const QColor ViewPalette[7] = {QColor(0, 255, 0),    QColor(0, 255, 255),
                                      QColor(225, 5, 225),  QColor(255, 255, 0),
                                      QColor(0, 162, 232),  QColor(112, 146, 190),
                                      QColor(240, 240, 240)};
