/*
 * Checks that the manual parameters survive the trip through ParaManual.ini: live values are
 * saved, then reset or edited on disk, then loaded and compared. The cases work on the shared live
 * variables that ManualParaTable points at, and each one saves before it reads the file. Rows
 * without a variable must stay out of the file.
 */
#include "ParaTestSupport.h"

#include <vector>

namespace {

// Puts a value of the row's type, within the row's range, into its live variable.
void SetLiveValue(const CParaDataInfo &p_info, int p_seed)
{
    switch (p_info.typeCode) {
    case ParaTypeBool:
        // Takes the opposite of the default, so that a later reset is visible: default 1 gives
        // false, default 0 gives true.
        Live<bool>(&p_info) = p_info.defaultText != QLatin1String("1");
        break;
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeRadio:
        // The clamp can land on the default: row 57 allows only 1, so seed 58 becomes 1.
        Live<int>(&p_info) = int(qBound(p_info.minValue, double(p_seed), p_info.maxValue));
        break;
    case ParaTypeDouble:
        Live<double>(&p_info) = qBound(p_info.minValue, p_seed + 0.25, p_info.maxValue);
        break;
    default:
        Live<QString>(&p_info) = QStringLiteral("Value %1").arg(p_seed);
        break;
    }
}

QStringList AllLiveTexts()
{
    QStringList texts;
    for (const CParaDataInfo &info : ManualParaTable)
        texts.append(info.valuePtr ? LiveText(info) : QString());
    return texts;
}

using ManualParaFile = ParaStoreFixture;

} // namespace

TEST_F(ManualParaFile, SavedValuesComeBackOnLoad)
{
    for (int i = 0; i < ManualParaCount; ++i) {
        if (ManualParaTable[i].valuePtr)
            SetLiveValue(ManualParaTable[i], i + 1);
    }
    // Read after the whole loop because later rows overwrite shared variables: row 132 leaves
    // 133.25 for row 102 too.
    const QStringList saved = AllLiveTexts();
    ASSERT_TRUE(SaveManualParams());

    ResetAllToDefaults();
    const QStringList defaults = AllLiveTexts();
    int changed = 0;
    for (int i = 0; i < ManualParaCount; ++i)
        changed += defaults[i] != saved[i];
    // Clamped rows and the 25 empty texts may stay the same, so the check asks for a majority and
    // not for all rows.
    EXPECT_GT(changed, ManualParaCount / 2);

    LoadManualParams();
    const QStringList loaded = AllLiveTexts();
    for (int i = 0; i < ManualParaCount; ++i)
        EXPECT_EQ(loaded[i].toStdString(), saved[i].toStdString()) << "row " << i;
}

TEST_F(ManualParaFile, ArgumentDescriptionsWriteNoKey)
{
    ASSERT_TRUE(SaveManualParams());
    const QStringList keys =
        QSettings(UserHardFile("ParaManual.ini"), QSettings::IniFormat).allKeys();
    int boundRows = 0;
    for (int i = 0; i < ManualParaCount; ++i) {
        const bool bound = ManualParaTable[i].valuePtr != nullptr;
        boundRows += bound;
        EXPECT_EQ(keys.contains(ManualParaTable[i].guid), bound) << "row " << i;
    }
    EXPECT_EQ(boundRows, ManualParaCount - 25);
    EXPECT_EQ(keys.size(), boundRows);
}

// A value shown by several rows is written under each row's GUID, and on load
// the last of those rows decides.
TEST_F(ManualParaFile, SharedValuesShowThroughEveryRow)
{
    const std::vector<int> tubeThickness = {102, 104, 106, 110, 114, 117, 123, 132};
    // A jog speed away from 12.3 keeps the load on the user's file.
    Live<double>(&ManualParaTable[3]) = 20.0;
    Live<double>(&ManualParaTable[102]) = 3.5;
    Live<double>(&ManualParaTable[391]) = 1.5;
    ASSERT_TRUE(SaveManualParams());
    const QString path = UserHardFile("ParaManual.ini");
    for (int row : tubeThickness)
        EXPECT_EQ(IniValue(path, ManualParaTable[row].guid), "3.5") << "row " << row;
    {
        // The inner scope destroys the QSettings object, which writes the edits to disk before the
        // load reads them.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(ManualParaTable[102].guid, QStringLiteral("2.5"));
        file.setValue(ManualParaTable[132].guid, QStringLiteral("4.5"));
        file.setValue(ManualParaTable[387].guid, QStringLiteral("6"));
    }
    LoadManualParams();
    for (int row : tubeThickness)
        EXPECT_EQ(Live<double>(&ManualParaTable[row]), 4.5) << "row " << row;
    // Row 387 follows row 385; the column's thickness keeps its value.
    EXPECT_EQ(Live<double>(&ManualParaTable[385]), 6.0);
    EXPECT_EQ(Live<double>(&ManualParaTable[393]), 1.5);
}
