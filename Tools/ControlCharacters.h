#pragma once

#include <QChar>
#include <QString>

// The characters a text from outside may neither bring into a name nor write
// raw into a log line: the C0 controls (U+0000 to U+001F), DEL, the C1
// controls (U+0080 to U+009F) and the line and paragraph separators (U+2028,
// U+2029).  Each can cut a name short or end a line where a reader does not
// expect it (a NEL or a separator ends the line for every reader that follows
// Unicode), so a remote name holding one is refused and the log shows each
// escaped: both by this one rule.
bool IsControlCharacter(QChar p_char);
bool HoldsControlCharacter(const QString &p_text);
