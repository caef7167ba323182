// The values `make run` gives the machine parameter defaults beside the
// program before every run (scripts/set-run-defaults.sh): the defaults are
// written anew from the catalogue, as a build that changed the library does,
// and the user's own copies, when there are some, decide each value; without
// them, virtual mode is on, the language is LANG's, the mechanical centre's X
// lies in the middle of the X travel and the soft limits are on.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char VirtualModeKey[] = "{D2BBF014-9CFB-43C0-A26F-6FB32CC32DDB}"; // "Software.Enable Virtual Mode"
const char LanguageKey[] = "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}";    // "Software.Language"
const char MechCenterXKey[] = "{C5054916-0144-49DE-A719-70863F2F1BD4}"; // "Result.Mech Center Pt X Pos"
const char SoftLimitKey[] = "{02413144-AF52-4CE3-99E5-999112B6BEE1}";   // "Enable Soft Limit"

// The lines of the user's own copies, as the program saves them.
#define VIRTUAL_MODE_LINE "%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D="
#define LANGUAGE_LINE "%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D="
#define X_LENGTH_LINE "%7BEAA786DF-C407-436C-B90E-458496E823B3%7D="
#define X_DIRECTION_LINE "%7BE4A7D982-8F62-4FC3-B70A-865E1D154CFD%7D="
#define MECH_CENTER_X_LINE "%7BC5054916-0144-49DE-A719-70863F2F1BD4%7D="
#define SOFT_LIMIT_LINE "%7B02413144-AF52-4CE3-99E5-999112B6BEE1%7D="

struct RunDefaultsCase
{
    const char *name;
    // The user's own "ParaHard.ini" and "ParaManual.ini" hold these lines;
    // null: there is none.
    const char *userHardLines;
    const char *userManualLines;
    int virtualMode;
    int language;
    double mechCenterX;
    int softLimit;
};

class RunDefaults : public ::testing::TestWithParam<RunDefaultsCase>
{
};

bool writeUserCopy(const QString &p_path, const char *p_lines)
{
    if (!p_lines)
        return true;
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(p_lines) >= 0;
}

// Every value of the file but those of the keys is the catalogue's.
void expectCatalogueValues(const QString &p_file, const QString &p_catalogueFile, const QStringList &p_keys)
{
    const QSettings result(p_file, QSettings::IniFormat);
    const QSettings catalogue(p_catalogueFile, QSettings::IniFormat);
    EXPECT_EQ(result.allKeys(), catalogue.allKeys()) << p_file.toStdString();
    for (const QString &key : catalogue.allKeys()) {
        if (!p_keys.contains(key)) {
            EXPECT_EQ(result.value(key), catalogue.value(key)) << key.toStdString();
        }
    }
}

} // namespace

TEST_P(RunDefaults, TheInstalledCopiesGetTheUsersValuesOrTheRunValues)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The catalogue's defaults, as the build writes them: virtual mode off,
    // the mechanical centre at 0, the soft limits off.
    ASSERT_EQ(QProcess::execute(PELMORA_PARA_TOOL, {folder.filePath("Config")}), 0);
    const QString installedHard = folder.filePath("Config/Hard/ParaHard.ini");
    const QString installedManual = folder.filePath("Config/Hard/ParaManual.ini");
    ASSERT_EQ(QSettings(installedHard, QSettings::IniFormat).value(VirtualModeKey).toInt(), 0);
    ASSERT_EQ(QSettings(installedManual, QSettings::IniFormat).value(MechCenterXKey).toDouble(), 0.0);
    ASSERT_EQ(QSettings(installedManual, QSettings::IniFormat).value(SoftLimitKey).toInt(), 0);
    ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
    ASSERT_TRUE(writeUserCopy(folder.filePath("user/ParaHard.ini"), GetParam().userHardLines));
    ASSERT_TRUE(writeUserCopy(folder.filePath("user/ParaManual.ini"), GetParam().userManualLines));

    const int status = QProcess::execute(QString(PELMORA_SOURCE_DIR) + "/scripts/set-run-defaults.sh",
                                         {folder.filePath("Config/Hard"), folder.filePath("user"), "2"});
    ASSERT_EQ(status, 0);

    const QSettings hard(installedHard, QSettings::IniFormat);
    EXPECT_EQ(hard.value(VirtualModeKey).toInt(), GetParam().virtualMode);
    EXPECT_EQ(hard.value(LanguageKey).toInt(), GetParam().language);
    const QSettings manual(installedManual, QSettings::IniFormat);
    EXPECT_EQ(manual.value(MechCenterXKey).toDouble(), GetParam().mechCenterX);
    EXPECT_EQ(manual.value(SoftLimitKey).toInt(), GetParam().softLimit);
    ASSERT_EQ(QProcess::execute(PELMORA_PARA_TOOL, {folder.filePath("Catalogue")}), 0);
    expectCatalogueValues(installedHard, folder.filePath("Catalogue/Hard/ParaHard.ini"),
                          {VirtualModeKey, LanguageKey});
    expectCatalogueValues(installedManual, folder.filePath("Catalogue/Hard/ParaManual.ini"),
                          {MechCenterXKey, SoftLimitKey});
}

// The catalogue's X travel is 0 to 1234 mm.
INSTANTIATE_TEST_SUITE_P(
    Copies, RunDefaults,
    ::testing::Values(
        RunDefaultsCase{"NoUserCopy", nullptr, nullptr, 1, 2, 617.0, 1},
        // A copy saved from a run: the build's new defaults must not take its
        // virtual mode away (the program reads the defaults in its place while
        // its "X Axis.Max Length" is the catalogue's).
        RunDefaultsCase{"SavedInVirtualMode", VIRTUAL_MODE_LINE "1\n" LANGUAGE_LINE "3\n", nullptr, 1, 3, 617.0, 1},
        RunDefaultsCase{"SavedForTheRealMachine", VIRTUAL_MODE_LINE "0\n" LANGUAGE_LINE "1\n", nullptr, 0, 1, 617.0, 1},
        // The operator's own centre and limits win, whatever they are.
        RunDefaultsCase{"TheOperatorsCentreAndLimits", nullptr, MECH_CENTER_X_LINE "-12.5\n" SOFT_LIMIT_LINE "0\n", 1, 2, -12.5,
                        0},
        // The centre lies in the middle of the operator's own X travel, below
        // the origin for an axis that homes in the positive direction.
        RunDefaultsCase{"TheOperatorsXTravel", X_LENGTH_LINE "3000\n" X_DIRECTION_LINE "1\n", nullptr, 1, 2, -1500.0, 1},
        // A value that is not a number is not written into the defaults.
        RunDefaultsCase{"ValuesThatAreNoNumbers", VIRTUAL_MODE_LINE "1/0\n" LANGUAGE_LINE "x&y\n" X_LENGTH_LINE "a\n",
                        MECH_CENTER_X_LINE "1e\n" SOFT_LIMIT_LINE "-1\n", 1, 2, 617.0, 1}),
    [](const ::testing::TestParamInfo<RunDefaultsCase> &p_info) { return std::string(p_info.param.name); });
