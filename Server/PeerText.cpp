/*
 * Copies a peer's text character by character, spelling out as backslash escapes those that could
 * break or disguise a log line.
 */
#include "Server/PeerText.h"

#include "Tools/ControlCharacters.h"

namespace {

constexpr int LoggedPeerCharacters = 200;

} // namespace

QString PeerTextForLog(const QString &p_text)
{
    QString logged;
    // The cut counts characters of the input: 200 backslashes still come out as 400 characters.
    const QString shown = p_text.left(LoggedPeerCharacters);
    logged.reserve(shown.size());
    for (const QChar c : shown) {
        // Doubled, so that a backslash and an n typed by the peer stay distinct from an escaped
        // line break.
        if (c == QLatin1Char('\\'))
            logged += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            logged += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            logged += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            logged += QStringLiteral("\\t");
        // A format character is invisible: escaped, it cannot disguise the
        // text around it either.
        else if (IsControlCharacter(c) || c.category() == QChar::Other_Format)
            logged += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            logged += c;
    }
    if (p_text.size() > LoggedPeerCharacters)
        logged += QStringLiteral("...");
    return logged;
}
