#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The thread ids ("LWP") whose stacks a crash dump holds, in the order the
// dump gives them; a thread dumped twice is listed twice.
inline QStringList DumpedThreads(const QString &p_text)
{
    QStringList threads;
    const QRegularExpression stackHead("^Thread \\d+ \\(Thread 0x[0-9a-f]+ \\(LWP (\\d+)\\)",
                                       QRegularExpression::MultilineOption);
    for (auto match = stackHead.globalMatch(p_text); match.hasNext();)
        threads << match.next().captured(1);
    return threads;
}
