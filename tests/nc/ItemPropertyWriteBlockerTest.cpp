/*
 * Checks that a blocker drops the recovery property writes of the thread that created it, for as
 * long as the outermost one lives, while reads and other threads go on.
 */
#include "RecordingItemStore.h"
#include "ScopedRegistration.h"

#include "nc/ItemPropertyWriteBlocker.h"
#include "nc/RecoveryItemProperties.h"

#include <gtest/gtest.h>

#include <thread>

using namespace NCAlgorithm;

TEST(ItemPropertyWriteBlocker, DropsWritesOfItsOwnThreadOnly)
{
    RecordingItemStore store;
    store.values["movepos.4"] = 12.5;
    const ScopedRegistration<IRecoveryItemStore> registration(RegisterRecoveryItemStore, &store);
    {
        const ItemPropertyWriteBlocker outer;
        {
            const ItemPropertyWriteBlocker nested;
            WriteItemProperty(4, "MovePos", 99.0);
        }
        // Still blocked while the outer blocker lives; reads are not blocked.
        WriteItemProperty(5, "NextY", 1.0);
        EXPECT_EQ(ReadItemProperty(4, "MovePos", QVariant()), 12.5);
        // Another thread writes as before.
        std::thread other([] { WriteItemProperty(6, "IsCutDown", true); });
        other.join();
    }
    WriteItemProperty(7, "y1Pos", 3.0);

    // Dropped writes leave no key, the join fixes the order of the two that got through, and keys
    // arrive in lower case.
    EXPECT_EQ(store.writtenKeys, (std::vector<QString>{"iscutdown.6", "y1pos.7"}));
    EXPECT_EQ(store.values.at("movepos.4").toDouble(), 12.5);
}
