#pragma once

#include "CutSessionItems.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>
#include <vector>

// Starts the recovery tests' cut program (cut_session) from p_folder, which
// it then has as its application folder, where its backups go: the program
// is linked into the folder (a copy where links are not allowed).  p_options
// are the program's own ("feed": the machine feeds the tube between two
// strokes; "hold-feed" after it: the feed holds the tube until the kill;
// "held": the recovered run's plan never comes; "stall=<k>": the card stops
// for good in the k-th contour the session cuts).
inline void StartCutSession(QProcess &p_process, const QString &p_folder, const QString &p_mode,
                            const QString &p_log, const QStringList &p_options = {})
{
    const QString program = p_folder + "/cut_session";
    if (!QFile::exists(program) && ::link(CUT_SESSION_PATH, QFile::encodeName(program).constData()) != 0)
        QFile::copy(CUT_SESSION_PATH, program);
    p_process.setWorkingDirectory(p_folder);
    p_process.start(program, QStringList{p_mode, p_log} + p_options);
}

// One line of a session's log: an item the card took, with the card's
// contour and item index and the pulse counters after it, and the item's
// own pulses.
struct CardItem
{
    int type = 0;
    int contour = 0;
    int item = 0;
    long pulses[4] = {0, 0, 0, 0};
    long delta[4] = {0, 0, 0, 0};
};

// The cut contours of a log in cutting order, the jumps between them left out.
inline std::vector<int> CutContours(const std::vector<CardItem> &p_items)
{
    std::vector<int> contours;
    CutContourStarts starts;
    for (const CardItem &item : p_items)
        if (starts.Begins(item.type))
            contours.push_back(item.contour);
    return contours;
}

// The lines a session has written so far, read on as the file grows (the
// session writes one whole line per item as the card takes it).
class CardLogReader
{
public:
    explicit CardLogReader(QString p_path) : m_path(std::move(p_path)) {}

    const std::vector<CardItem> &Items()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || file.size() <= m_offset)
            return m_items;
        file.seek(m_offset);
        const QByteArray bytes = file.readAll();
        const int end = bytes.lastIndexOf('\n') + 1;
        m_offset += end;
        for (const QByteArray &line : bytes.left(end).split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 11)
                continue;
            CardItem item;
            item.type = fields[0].toInt();
            item.contour = fields[1].toInt();
            item.item = fields[2].toInt();
            for (int axis = 0; axis < 4; ++axis) {
                item.pulses[axis] = fields[3 + axis].toLong();
                item.delta[axis] = fields[7 + axis].toLong();
            }
            m_items.push_back(item);
        }
        return m_items;
    }
    int MotionItemsOf(int p_contour)
    {
        int count = 0;
        for (const CardItem &item : Items())
            count += item.type == MotionType && item.contour == p_contour ? 1 : 0;
        return count;
    }

private:
    QString m_path;
    qint64 m_offset = 0;
    std::vector<CardItem> m_items;
};
