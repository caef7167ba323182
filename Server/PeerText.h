#pragma once

#include <QString>

// A peer's text as the system log shows it: control characters (those of
// IsControlCharacter), format characters and backslashes escaped (so a peer
// cannot forge log lines) and cut to its first 200 characters, an ellipsis
// marking the cut.
QString PeerTextForLog(const QString &p_text);
