#pragma once

#include "params/ParaDataInfo.h"

// Builds the records of one catalogue table, one call per row.  Every record
// gets the table's group text, an empty extra text, access level 1 and flags
// 0 unless the row says otherwise through Level(), Flags() and Unit().

struct ParaRow : CParaDataInfo
{
    ParaRow &Level(int p_level)
    {
        accessLevel = p_level;
        return *this;
    }
    ParaRow &Flags(int p_flags)
    {
        flags = p_flags;
        return *this;
    }
    // An option row that also shows a unit after its choice.
    ParaRow &Unit(int p_unit)
    {
        unitCode = p_unit;
        return *this;
    }
};

class CParaRowBuilder
{
public:
    explicit CParaRowBuilder(const char *p_group)
        : m_group(QString::fromLatin1(p_group))
    {}

    ParaRow Int(const char *p_guid, const char *p_key, int *p_value, const char *p_default,
                double p_min, double p_max, int p_unit = UnitNone) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeInt, p_default, p_min, p_max, p_unit);
    }
    ParaRow Double(const char *p_guid, const char *p_key, double *p_value, const char *p_default,
                   double p_min, double p_max, int p_unit = UnitNone) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeDouble, p_default, p_min, p_max, p_unit);
    }
    ParaRow FineDouble(const char *p_guid, const char *p_key, double *p_value,
                       const char *p_default, double p_min, double p_max,
                       int p_unit = UnitNone) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeFineDouble, p_default, p_min, p_max, p_unit);
    }
    ParaRow PulseEquivalent(const char *p_guid, const char *p_key, QString *p_value,
                            const char *p_default, double p_min, double p_max) const
    {
        return Make(p_guid, p_key, p_value, ParaTypePulseEquivalent, p_default, p_min, p_max);
    }
    ParaRow Bool(const char *p_guid, const char *p_key, bool *p_value, const char *p_default) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeBool, p_default, 0, 1);
    }
    ParaRow Text(const char *p_guid, const char *p_key, QString *p_value,
                 const char *p_default = "") const
    {
        return Make(p_guid, p_key, p_value, ParaTypeText, p_default, 0, 0);
    }
    ParaRow FilePath(const char *p_guid, const char *p_key, QString *p_value) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeFilePath, "", 0, 0);
    }
    // A table record: p_rows rows, columns named by the GUIDs in its key.
    ParaRow Table(const char *p_guid, const char *p_key, QString *p_value, int p_rows) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeTable, "", 0, p_rows);
    }

    // Option, radio and selector records over a whole list.
    template <int N>
    ParaRow Option(const char *p_guid, const char *p_key, int *p_value, const char *p_default,
                   const QString (&p_list)[N]) const
    {
        return WithList(Make(p_guid, p_key, p_value, ParaTypeOption, p_default, 0, N - 1), p_list,
                        N, N);
    }
    template <int N>
    ParaRow Radio(const char *p_guid, const char *p_key, int *p_value, const char *p_default,
                  const QString (&p_list)[N]) const
    {
        return WithList(Make(p_guid, p_key, p_value, ParaTypeRadio, p_default, 0, N - 1), p_list, N,
                        N);
    }
    // A selector has no live value.  p_count may exceed the list's length:
    // the extra choices have no text.
    template <int N>
    ParaRow Selector(const char *p_guid, const char *p_key, const char *p_default,
                     const QString (&p_list)[N], int p_count = N) const
    {
        return WithList(Make(p_guid, p_key, nullptr, ParaTypeSelector, p_default, 0, p_count - 1),
                        p_list, p_count, N);
    }
    // An option record without options: its editor takes free text.
    ParaRow OptionWithoutList(const char *p_guid, const char *p_key, int *p_value,
                              const char *p_default) const
    {
        return Make(p_guid, p_key, p_value, ParaTypeOption, p_default, 0, 0);
    }
    // An option record whose choices are the custom PLC groups of the moment
    // the table is built: count and maximum follow that number, no list.
    ParaRow GroupChoice(const char *p_guid, const char *p_key, int *p_value, const char *p_default,
                        int p_groupCount) const
    {
        ParaRow row = Make(p_guid, p_key, p_value, ParaTypeOption, p_default, 0, p_groupCount - 1);
        row.optionCount = p_groupCount;
        return row;
    }

private:
    ParaRow Make(const char *p_guid, const char *p_key, void *p_value, int p_type,
                 const char *p_default, double p_min, double p_max, int p_unit = UnitNone) const
    {
        ParaRow row;
        row.groupText = m_group;
        row.guid = QString::fromLatin1(p_guid);
        row.keyText = QString::fromUtf8(p_key);
        row.valuePtr = p_value;
        row.typeCode = p_type;
        row.defaultText = QString::fromUtf8(p_default);
        row.minValue = p_min;
        row.maxValue = p_max;
        row.unitCode = p_unit;
        return row;
    }
    static ParaRow WithList(ParaRow p_row, const QString *p_list, int p_count, int p_listSize)
    {
        p_row.optionList = p_list;
        p_row.optionCount = p_count;
        p_row.optionListSize = p_listSize;
        return p_row;
    }

    QString m_group;
};
