#pragma once

#include "params/DeviceRegisterTables.h"

#include <QMap>
#include <QString>

#include <functional>

// The register edits a device window collects until "Write Prop": the last
// text entered in each row, in displayed units, in the rows' order.
class CPendingRegisterEdits
{
public:
    // Writes one register: the row's register index and the raw value.
    using Writer = std::function<void(int p_index, int p_raw)>;

    // A live row (a status value shown among the parameters) is no edit: its
    // register index is a status word's, which no write may take for a
    // parameter's.
    void Set(const CRWDataInfo *p_row, const QString &p_text);
    void Clear() { m_texts.clear(); }
    bool IsEmpty() const { return m_texts.isEmpty(); }
    int Count() const { return m_texts.size(); }

    // Writes every row a register is written for; true when a written row
    // asks for the device's restart.  A whole-number row whose text is not a
    // whole number is not written: it is warned about with the row's range
    // and dropped.
    bool WriteAll(const Writer &p_write);

    // A row's text as the raw register value: integer, option and radio rows
    // the whole number over the scale, decimal rows the number over the
    // scale, both truncated toward zero; switch rows 1 unless "0".  False
    // for a row of another type, or a whole-number row whose text is none.
    static bool RawValue(const CRWDataInfo &p_row, const QString &p_text, int &p_raw);

    // The message that the writes were queued, or that they were not done,
    // in a box and on the console.
    static void ReportQueued(const QString &p_text);
    static void ReportNotWritten(const QString &p_text);

private:
    QMap<const CRWDataInfo *, QString> m_texts;
};
