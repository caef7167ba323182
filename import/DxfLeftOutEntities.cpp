/*
 * Follows the pairs of a DXF file as a small state machine and tallies the records that give no
 * edges. TakeGroup remembers the current section, the last record and whether an anonymous block
 * is open, so pairs must come in file order. CountOffPlane and CountNotDrawn add what only the
 * reader can tell. Post sums and names both tallies and changes neither.
 */
#include "DxfLeftOutEntities.h"

#include "import/DxfProblems.h"

#include <QSet>
#include <QStringList>

namespace {

// Records that are drawn, or that only frame or continue another record.
const QSet<QString> &RecordsNotLeftOut()
{
    static const QSet<QString> records = {
        QStringLiteral("LINE"),     QStringLiteral("ARC"),        QStringLiteral("CIRCLE"),
        QStringLiteral("ELLIPSE"),  QStringLiteral("LWPOLYLINE"), QStringLiteral("POLYLINE"),
        QStringLiteral("SPLINE"),   QStringLiteral("INSERT"),     QStringLiteral("VERTEX"),
        QStringLiteral("SEQEND"),   QStringLiteral("BLOCK"),      QStringLiteral("ENDBLK"),
        QStringLiteral("ENDSEC"),   QStringLiteral("SECTION"),    QStringLiteral("EOF"),
        // A window of a layout onto the model: no geometry of its own.
        QStringLiteral("VIEWPORT")};
    return records;
}

bool IsDrawingSection(const QString &p_section)
{
    return p_section == QLatin1String("ENTITIES") || p_section == QLatin1String("BLOCKS");
}

} // namespace

// Group code 0 starts a record, and a code 2 under SECTION or BLOCK names it. For example, 0
// SECTION, 2 ENTITIES, 0 TEXT adds one TEXT to m_notDrawn, while a TEXT in a HEADER section or in
// a block named *D1 adds nothing.
void DxfLeftOutEntities::TakeGroup(unsigned int p_groupCode, const std::string &p_groupValue)
{
    const QString value = QString::fromUtf8(p_groupValue.data(), int(p_groupValue.size())).trimmed();
    if (p_groupCode == 2 && m_record == QLatin1String("SECTION")) {
        m_section = value;
        return;
    }
    if (p_groupCode == 2 && m_record == QLatin1String("BLOCK")) {
        m_inAnonymousBlock = value.startsWith('*');
        return;
    }
    if (p_groupCode != 0)
        return;
    m_record = value;
    // Without these resets, records after ENDSEC would still count as drawing content, and the
    // entities after a last anonymous block would be skipped.
    if (m_record == QLatin1String("ENDSEC"))
        m_section.clear();
    else if (m_record == QLatin1String("ENDBLK"))
        m_inAnonymousBlock = false;
    else if (IsDrawingSection(m_section) && !m_inAnonymousBlock && !m_record.isEmpty() &&
             !RecordsNotLeftOut().contains(m_record))
        ++m_notDrawn[m_record];
}

void DxfLeftOutEntities::CountOffPlane(const QString &p_kind)
{
    ++m_offPlane[p_kind];
}

// The kind should be one that RecordsNotLeftOut holds, such as POLYLINE; another may already be
// counted from its record.
void DxfLeftOutEntities::CountNotDrawn(const QString &p_kind)
{
    ++m_notDrawn[p_kind];
}

int DxfLeftOutEntities::Sum(const QMap<QString, int> &p_counts)
{
    int sum = 0;
    for (const int count : p_counts)
        sum += count;
    return sum;
}

int DxfLeftOutEntities::Count() const
{
    return Sum(m_notDrawn) + Sum(m_offPlane);
}

QString DxfLeftOutEntities::Names(const QMap<QString, int> &p_counts)
{
    QStringList names;
    // QMap runs in key order, so 3 TEXT and 2 HATCH give "2 HATCH, 3 TEXT".
    for (auto it = p_counts.cbegin(); it != p_counts.cend(); ++it)
        names << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    return names.join(QStringLiteral(", "));
}

void DxfLeftOutEntities::Post() const
{
    if (m_offPlane.isEmpty() && m_notDrawn.isEmpty())
        return;
    const QString count = QString::number(Count());
    if (m_offPlane.isEmpty())
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "DXF entities not imported: %1 (%2)"),
                          {count, Names(m_notDrawn)});
    else if (m_notDrawn.isEmpty())
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "DXF entities not imported: %1 (off the "
                                                       "drawing's plane: %2)"),
                          {count, Names(m_offPlane)});
    else
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "DXF entities not imported: %1 (%2; off "
                                                       "the drawing's plane: %3)"),
                          {count, Names(m_notDrawn), Names(m_offPlane)});
}
