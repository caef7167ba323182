#pragma once

#include <QMap>
#include <QString>

#include <string>

// Counts the entities of a drawing that give no edges, by kind, so that the
// operator learns in one line what a drawing held that was not imported:
// kinds the reader does not draw (texts, hatches, dimensions, 3-D entities,
// helices, ...) and drawn kinds whose object coordinate system lies out of
// the drawing's plane.
//
// The kinds it does not draw are taken from the file's records as the parser
// meets them; the entities of anonymous blocks belong to the dimension or
// hatch that uses them, which is counted itself.
class DxfLeftOutEntities
{
public:
    // Every group of the file, in file order.
    void TakeGroup(unsigned int p_groupCode, const std::string &p_groupValue);
    // A drawn kind left out because its extrusion is not along the drawing's Z.
    void CountOffPlane(const QString &p_kind);
    // A drawn kind left out for another reason the reader knows (a mesh).
    void CountNotDrawn(const QString &p_kind);

    int Count() const;
    // Posts the one line naming them (nothing when none was left out).
    void Post() const;

private:
    static int Sum(const QMap<QString, int> &p_counts);
    static QString Names(const QMap<QString, int> &p_counts);

    QMap<QString, int> m_notDrawn;
    QMap<QString, int> m_offPlane;
    QString m_section;
    QString m_record;
    bool m_inAnonymousBlock = false;
};
