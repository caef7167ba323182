#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a run wrote into the system's day logs, whatever the date.  The
// program names its day log ("yyyy-MM-dd.log") by the date it starts on and
// writes there past midnight, and a start on the next day writes the next
// day's file: a reader that names the file by the date it reads on finds
// nothing, or the lines of another run, once the run crossed midnight.
class RunLog
{
public:
    // Marks where the day logs of p_folder end now: a reader made before the
    // run reads only what the run adds.
    explicit RunLog(const QString &p_folder)
        : m_folder(p_folder)
    {
        for (const QString &name : DayLogNames())
            m_marks.insert(name, QFileInfo(m_folder.filePath(name)).size());
    }

    // The text the day logs gained since the mark, the oldest day first; a
    // file made since the mark, or shorter than it was then, counts whole.
    QByteArray Text() const
    {
        QByteArray text;
        for (const QString &name : DayLogNames()) {
            QFile file(m_folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const qint64 mark = m_marks.value(name, 0);
            if (mark <= file.size())
                file.seek(mark);
            text += file.readAll();
        }
        return text;
    }

    // The same text line by line, without the line ends.
    QStringList Lines() const
    {
        QStringList lines = QString::fromLocal8Bit(Text()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QString &line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        return lines;
    }

private:
    QStringList DayLogNames() const
    {
        static const QRegularExpression dayLog("^\\d{4}-\\d{2}-\\d{2}\\.log$");
        return m_folder.entryList(QDir::Files, QDir::Name).filter(dayLog);
    }

    QDir m_folder;
    QHash<QString, qint64> m_marks;
};
