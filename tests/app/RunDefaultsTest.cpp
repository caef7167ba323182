// The values `make run` gives the machine parameter defaults beside the
// program before every run (scripts/set-run-defaults.sh): the defaults are
// written anew from the catalogue, as a build that changed the library does,
// and the user's own copy, when there is one, decides virtual mode and the
// language; without one, virtual mode is on and the language is LANG's.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char VirtualModeKey[] = "{D2BBF014-9CFB-43C0-A26F-6FB32CC32DDB}"; // "Software.Enable Virtual Mode"
const char LanguageKey[] = "{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}";    // "Software.Language"

struct RunDefaultsCase
{
    const char *name;
    // The user's own "ParaHard.ini" holds these lines; null: there is none.
    const char *userLines;
    int virtualMode;
    int language;
};

class RunDefaults : public ::testing::TestWithParam<RunDefaultsCase>
{
};

QString writeUserCopy(const QString &p_folder, const char *p_lines)
{
    const QString path = p_folder + "/ParaHard.ini";
    if (!p_lines)
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(p_lines) < 0)
        return QString();
    return path;
}

} // namespace

TEST_P(RunDefaults, TheInstalledCopyGetsTheUsersValuesOrVirtualModeAndTheRunLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The catalogue's defaults, as the build writes them: virtual mode off.
    ASSERT_EQ(QProcess::execute(PELMORA_PARA_TOOL, {folder.filePath("Config")}), 0);
    const QString installed = folder.filePath("Config/Hard/ParaHard.ini");
    ASSERT_EQ(QSettings(installed, QSettings::IniFormat).value(VirtualModeKey).toInt(), 0);
    ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
    const QString user = writeUserCopy(folder.filePath("user"), GetParam().userLines);
    ASSERT_FALSE(user.isEmpty());

    const int status = QProcess::execute(QString(PELMORA_SOURCE_DIR) + "/scripts/set-run-defaults.sh",
                                         {installed, user, "2"});
    ASSERT_EQ(status, 0);

    const QSettings result(installed, QSettings::IniFormat);
    EXPECT_EQ(result.value(VirtualModeKey).toInt(), GetParam().virtualMode);
    EXPECT_EQ(result.value(LanguageKey).toInt(), GetParam().language);
    // Every other value stays the catalogue's.
    ASSERT_EQ(QProcess::execute(PELMORA_PARA_TOOL, {folder.filePath("Catalogue")}), 0);
    const QSettings catalogue(folder.filePath("Catalogue/Hard/ParaHard.ini"), QSettings::IniFormat);
    EXPECT_EQ(result.allKeys(), catalogue.allKeys());
    for (const QString &key : catalogue.allKeys()) {
        if (key != VirtualModeKey && key != LanguageKey) {
            EXPECT_EQ(result.value(key), catalogue.value(key)) << key.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RunDefaults,
    ::testing::Values(
        RunDefaultsCase{"NoUserCopy", nullptr, 1, 2},
        // A copy saved from a run: the build's new defaults must not take its
        // virtual mode away (the program reads the defaults in its place while
        // its "X Axis.Max Length" is the catalogue's).
        RunDefaultsCase{"SavedInVirtualMode",
                        "%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D=1\n%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D=3\n",
                        1, 3},
        RunDefaultsCase{"SavedForTheRealMachine",
                        "%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D=0\n%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D=1\n",
                        0, 1},
        // A value that is not a number is not written into the defaults.
        RunDefaultsCase{"ValuesThatAreNoNumbers",
                        "%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D=1/0\n%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D=x&y\n",
                        1, 2}),
    [](const ::testing::TestParamInfo<RunDefaultsCase> &p_info) { return std::string(p_info.param.name); });
