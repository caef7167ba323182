/*
 * Checks how values kept per item travel through the write and read functions into whichever store
 * is registered, and how a recovery record starts out and copies. The registered store is shared
 * by the whole process, so a test that needs one puts it on its own stack and registers it through
 * a scope object. One store lives in memory and exposes the raw keys; the other writes a real
 * settings file to show what outlasts the object. The record test at the end uses no store.
 */
#include "RecordingItemStore.h"
#include "ScopedRegistration.h"

#include "nc/RecoveryInfo.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/RecoveryItemStore.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

using namespace NCAlgorithm;

namespace {

// The store over a real settings file, synced at every write, as the
// program keeps it in the backup folder.
class SettingsFileStore : public IRecoveryItemStore
{
public:
    // The format is given explicitly because the native one is not a file on every platform, such
    // as the registry on Windows.
    explicit SettingsFileStore(const QString &p_path) : m_settings(p_path, QSettings::IniFormat) {}
    QVariant Value(const QString &p_key, const QVariant &p_default) const override
    {
        return m_settings.value(p_key, p_default);
    }
    void SetValue(const QString &p_key, const QVariant &p_value) override
    {
        m_settings.setValue(p_key, p_value);
        // A set value may otherwise stay in memory until the event loop or the destructor flushes
        // it; syncing here pushes it to disk before the call returns.
        m_settings.sync();
    }

private:
    QSettings m_settings;
};


} // namespace

TEST(RecoveryItemProperties, KeysAreTheLowerCaseNameAndTheItemId)
{
    RecordingItemStore store;
    // Declared after the store, so it is destroyed before it: locals go in reverse order, and the
    // registration must not outlast the object it points to.
    const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &store);

    WriteItemProperty(5, QStringLiteral("IsCutDown"), true);
    WriteItemProperty(3, QStringLiteral("NextY"), 1250.5);
    WriteItemProperty(12, QStringLiteral("nextYPos"), -4.0);
    EXPECT_EQ(store.writtenKeys,
              (std::vector<QString>{"iscutdown.5", "nexty.3", "nextypos.12"}));

    // The default is an empty variant, which reads as 0, so 1250.5 can only come from the stored
    // entry.
    EXPECT_DOUBLE_EQ(ReadItemProperty(3, QStringLiteral("NextY"), QVariant()), 1250.5);
    // The machine's sequences spell the names their own way.
    EXPECT_DOUBLE_EQ(ReadItemProperty(3, QStringLiteral("nextY"), QVariant()), 1250.5);
    // A flag comes back as a number: true was written and 1.0 is read.
    EXPECT_DOUBLE_EQ(ReadItemProperty(5, QStringLiteral("ISCUTDOWN"), QVariant()), 1.0);
    EXPECT_DOUBLE_EQ(ReadItemProperty(12, QStringLiteral("NextYPos"), QVariant()), -4.0);
}

TEST(RecoveryItemProperties, MissingAndUnconvertibleValuesReadAsZero)
{
    RecordingItemStore store;
    const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &store);
    // Planted directly in the map, past the write function, so the key must already have its final
    // form: lower-case name, dot, id.
    store.values[QStringLiteral("movepos.7")] = QStringLiteral("not a number");
    store.values[QStringLiteral("movepos.8")] = QStringLiteral("17.25");

    const struct
    {
        unsigned id;
        // Matters just for id 9, which the store lacks. The default goes through the same
        // conversion as a stored value: 2.5 stays 2.5, while "x" is no number and gives 0.
        QVariant fallback;
        double expected;
    } cases[] = {
        {7, QVariant(), 0.0},              // text that is no number
        {8, QVariant(), 17.25},            // a number kept as text
        {9, QVariant(), 0.0},              // missing, empty default
        {9, QVariant(2.5), 2.5},           // missing, the default given
        {9, QVariant(QStringLiteral("x")), 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ReadItemProperty(c.id, QStringLiteral("MovePos"), c.fallback), c.expected)
            << c.id;
}

TEST(RecoveryItemProperties, WithoutAStoreWritesAreDroppedAndReadsGiveZero)
{
    // Null means that no store is registered. The read below then gives 0 even though its default
    // is 9.0, unlike a registered store that merely lacks the key, where the default counts.
    RegisterRecoveryItemStore(nullptr);
    WriteItemProperty(4, QStringLiteral("MovePos"), 300.0);
    EXPECT_DOUBLE_EQ(ReadItemProperty(4, QStringLiteral("MovePos"), QVariant(9.0)), 0.0);

    // Nothing written before the backup existed turns up afterwards.
    RecordingItemStore store;
    const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &store);
    EXPECT_TRUE(store.writtenKeys.empty());
    EXPECT_DOUBLE_EQ(ReadItemProperty(4, QStringLiteral("MovePos"), QVariant()), 0.0);
}

TEST(RecoveryItemProperties, ValuesSurviveAReopenedSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ParaMap.ini"));
    {
        // The inner block ends the registration first and then the settings object, so the values
        // have to come back through the file's path and not through this store.
        SettingsFileStore store(path);
        const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &store);
        WriteItemProperty(5, QStringLiteral("IsCutDown"), true);
        WriteItemProperty(6, QStringLiteral("IsPartsEnd"), false);
        WriteItemProperty(3, QStringLiteral("AfterCutYDist"), 42.75);
    }
    // A restart after a power loss: a fresh settings object on the same file.
    SettingsFileStore reopened(path);
    const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &reopened);
    EXPECT_DOUBLE_EQ(ReadItemProperty(5, QStringLiteral("IsCutDown"), QVariant()), 1.0);
    // False and a missing key both read as 0.0 here; the non-zero values on either side show that
    // the entries were really found.
    EXPECT_DOUBLE_EQ(ReadItemProperty(6, QStringLiteral("IsPartsEnd"), QVariant()), 0.0);
    EXPECT_DOUBLE_EQ(ReadItemProperty(3, QStringLiteral("AfterCutYDist"), QVariant()), 42.75);
    // Looks at the keys without the read function, which would hide a change of spelling made on
    // both the writing and the reading side. Entries already on disk are found only while the
    // spelling stays the same.
    QSettings raw(path, QSettings::IniFormat);
    EXPECT_TRUE(raw.contains(QStringLiteral("iscutdown.5")));
    EXPECT_TRUE(raw.contains(QStringLiteral("aftercutydist.3")));
}

TEST(RecoveryItemProperties, WritersOnSeveralThreadsNeverEnterTheStoreTogether)
{
    RecordingItemStore store;
    const ScopedRegistration<IRecoveryItemStore> scope(RegisterRecoveryItemStore, &store);
    constexpr int threadCount = 4;
    constexpr int writesPerThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The thread number is captured by value, since the loop goes on changing it while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < writesPerThread; ++i) {
                // Gives each thread its own range of ids: thread 1 covers 2000 to 3999, and the
                // four together 0 to 7999 without a duplicate. A lost write therefore shows as a
                // missing entry.
                const unsigned id = unsigned(t * writesPerThread + i);
                WriteItemProperty(id, QStringLiteral("MovePos"), double(id));
                // Reads enter the store too, so they have to be kept apart from the other threads'
                // writes as well.
                ReadItemProperty(id, QStringLiteral("MovePos"), QVariant());
            }
        });
    }
    // All threads must be finished before the map is inspected below, because that access goes
    // straight to the store's field.
    for (auto &thread : threads)
        thread.join();

    EXPECT_FALSE(store.overlapped);
    ASSERT_EQ(store.values.size(), size_t(threadCount * writesPerThread));
    for (unsigned id = 0; id < unsigned(threadCount * writesPerThread); ++id)
        EXPECT_DOUBLE_EQ(ReadItemProperty(id, QStringLiteral("MovePos"), QVariant()), double(id));
}

TEST(RecoveryInfo, AFreshRecordNamesNoItemAndCopiesWhole)
{
    const RecoveryInfo fresh;
    // Contour index 0 can be a real position, so -1 stands for none; the other two indices simply
    // start at 0.
    EXPECT_EQ(fresh.ContourIndex, -1);
    EXPECT_EQ(fresh.ItemIndex, 0);
    EXPECT_EQ(fresh.LatestContourIndex, 0);
    EXPECT_EQ(fresh.LatestContourNatura, 0.0);
    EXPECT_TRUE(fresh.dynamicResults.empty());
    EXPECT_TRUE(fresh.workPartOrigins.empty());
    EXPECT_TRUE(fresh.workPartAxisConfigs.empty());
    EXPECT_TRUE(fresh.groupIds.isEmpty());
    for (double v : fresh.axisPosition.values)
        EXPECT_EQ(v, 0.0);

    RecoveryInfo filled;
    // Every value set here differs from its default, so a member left out of the copy would show
    // up below.
    filled.ContourIndex = 9;
    filled.ItemIndex = 140;
    filled.recordedPosition[1] = 812.5;
    filled.dynamicResults[9] = gp_XY(0.25, -0.5);
    filled.workPartAxisConfigs[8][3].maxVelocity = 6.0;
    filled.groupIds << QStringLiteral("{a}");

    // Built empty and then assigned, which exercises the assignment operator and not the copy
    // constructor.
    RecoveryInfo copy;
    copy = filled;
    const RecoveryInfo &same = copy;
    copy = same; // self-assignment changes nothing
    EXPECT_EQ(copy.ContourIndex, 9);
    EXPECT_EQ(copy.ItemIndex, 140);
    EXPECT_EQ(copy.recordedPosition[1], 812.5);
    // Lookup with at() throws when the key is absent, whereas the bracket operator would quietly
    // insert a default entry.
    EXPECT_EQ(copy.dynamicResults.at(9).Y(), -0.5);
    EXPECT_EQ(copy.workPartAxisConfigs.at(8)[3].maxVelocity, 6.0);
    EXPECT_EQ(copy.groupIds, QStringList{QStringLiteral("{a}")});
}
