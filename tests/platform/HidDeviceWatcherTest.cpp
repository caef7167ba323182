/*
 * Pins the Windows-style name built from a colon-separated id and a second text, and checks that a
 * watcher starts.
 */
#include "platform/HidDeviceWatcher.h"

#include <gtest/gtest.h>

TEST(HidDeviceWatcher, InterfaceNameCarriesVendorAndProductAsTheHubReadsThem)
{
    const QString name =
        CHidDeviceWatcher::DeviceInterfaceName("0003:00001000:00002016", "0003:1000:2016.0004");
    EXPECT_EQ(name, "\\\\?\\HID#VID_1000&PID_2016#0003:1000:2016.0004#"
                    "{4d1e55b2-f16f-11cf-88cb-001111000030}");
    const QStringList pieces = name.split('#');
    // Fatal, since at(1) below needs a second piece.
    ASSERT_GT(pieces.size(), 2);
    EXPECT_EQ(pieces.at(1), "VID_1000&PID_2016");
}

TEST(HidDeviceWatcher, IdsAreFourUpperCaseHexDigits)
{
    // Eight-digit fields shrink to four: 0000abcd becomes ABCD, 00000001 becomes 0001.
    const QString name = CHidDeviceWatcher::DeviceInterfaceName("0005:0000abcd:00000001", "x");
    EXPECT_EQ(name.split('#').value(1), "VID_ABCD&PID_0001");
}

TEST(HidDeviceWatcher, MalformedIdGivesNoName)
{
    // The last id fails by range: 0x10000 needs five hex digits.
    for (const char *hidId : {"", "0003:00001000", "0003:zz:0001", "0003:00010000:0001"})
        EXPECT_TRUE(CHidDeviceWatcher::DeviceInterfaceName(hidId, "x").isEmpty()) << hidId;
}

TEST(HidDeviceWatcher, StartsListening)
{
    CHidDeviceWatcher watcher;
    EXPECT_TRUE(watcher.Start());
}
