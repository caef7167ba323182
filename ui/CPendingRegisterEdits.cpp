/*
 * Keeps the latest text entered for each row and turns the kept texts into raw register writes.
 * Set fills the map, and WriteAll walks it, converts each text with RawValue and passes the result
 * to the caller's writer. Written rows stay in the map, so another WriteAll sends them again until
 * Clear empties it.
 */
#include "CPendingRegisterEdits.h"

#include "CRegItemWidget.h"
#include "Tools/SysMessenger.h"
#include "params/ParaDataInfo.h"

#include <QColor>

namespace {

// A row's flag bit that asks for the device's restart once written.
constexpr int RestartFlag = 2;
// A row's flag bit of a live value: the device's status, shown read-only.
constexpr int LiveValueFlag = 8;
const QColor QueuedColour(80, 127, 128);
const QColor NotWrittenColour(255, 0, 0);

} // namespace

void CPendingRegisterEdits::Set(const CRWDataInfo *p_row, const QString &p_text)
{
    if ((p_row->flags & LiveValueFlag) == 0)
        m_texts.insert(p_row, p_text);
}

bool CPendingRegisterEdits::RawValue(const CRWDataInfo &p_row, const QString &p_text, int &p_raw)
{
    switch (p_row.typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeRadio: {
        bool whole = false;
        const int value = p_text.trimmed().toInt(&whole);
        // The shown value is the raw one times the scale, so dividing goes back: "57" at scale 10
        // gives raw 5, the rest being cut off.
        p_raw = int(value / p_row.scale);
        return whole;
    }
    case ParaTypeDouble:
        p_raw = int(p_text.toDouble() / p_row.scale);
        return true;
    case ParaTypeBool:
        p_raw = p_text != QLatin1String("0") ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool CPendingRegisterEdits::WriteAll(const Writer &p_write)
{
    bool restart = false;
    // The map is sorted by row address, so rows of one table come in table order. The loop has no
    // step of its own because erasing already yields the next entry.
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        const CRWDataInfo &row = *it.key();
        int raw = 0;
        const bool written = RawValue(row, it.value(), raw);
        if (!written && row.typeCode == ParaTypeInt) {
            CRegItemWidget::WarnOutOfRange(row);
            it = m_texts.erase(it);
            continue;
        }
        if ((row.flags & RestartFlag) != 0)
            restart = true;
        if (written)
            p_write(row.registerNumber, raw);
        ++it;
    }
    return restart;
}

void CPendingRegisterEdits::ReportQueued(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, QueuedColour, true, true);
}

void CPendingRegisterEdits::ReportNotWritten(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, NotWrittenColour, true, true);
}
