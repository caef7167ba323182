#include "params/ParaCatalogue.h"
#include "params/ParaOptionLists.h"
#include "params/ParaVocabulary.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Table
{
    const char *group;
    const CParaDataInfo *rows;
    int count;
};

const std::vector<Table> &AllTables()
{
    static const std::vector<Table> tables = {{"Manual", ManualParaTable, ManualParaCount},
                                              {"Layer", LayerParaTable, LayerParaCount},
                                              {"CustomPLC", CustomPLCParaTable, CustomPLCParaCount},
                                              {"Hard", HardParaTable, HardParaCount},
                                              {"PLC", PLCParaTable, PLCParaCount}};
    return tables;
}

// Rows of the two big tables are added over time; a row without a GUID is
// one that is not written yet.
template <typename Check> void ForEachDefinedRow(Check p_check)
{
    for (const Table &table : AllTables()) {
        for (int i = 0; i < table.count; ++i) {
            if (!table.rows[i].guid.isEmpty())
                p_check(table, i, table.rows[i]);
        }
    }
}

} // namespace

TEST(ParaCatalogue, GuidsAreWellFormedAndDistinctAcrossTables)
{
    const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    ForEachDefinedRow([&](const Table &table, int row, const CParaDataInfo &info) {
        EXPECT_TRUE(form.match(info.guid).hasMatch()) << table.group << " row " << row;
        EXPECT_FALSE(seen.contains(info.guid))
            << table.group << " row " << row << " repeats " << info.guid.toStdString();
        seen.insert(info.guid);
    });
    EXPECT_GT(seen.size(), LayerParaCount + CustomPLCParaCount + PLCParaCount);
}
