// However an operator closes a device status window (Escape, the title bar's
// exit, its Cancel, the window system's close), the close stops the refresh
// its showing started.

#include "HubFixture.h"

#include <QTimer>

namespace {

using Kept = CHubDialogs::KeptDialog;

class StatusWindowCloseTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
        BuildManualParaIndex();
    }
};

TEST_F(StatusWindowCloseTest, EveryWayOfClosingAStatusWindowStopsItsRefresh)
{
    const struct
    {
        const char *name;
        void (CTQMainService::*open)();
        Kept kind;
    } windows[] = {{"motion card", &CTQMainService::PRXStatus, Kept::CardStatus},
                   {"extension card", &CTQMainService::EXTStatus, Kept::ExtensionCardStatus},
                   {"focus head", &CTQMainService::ECHStatus, Kept::FocusHeadStatus},
                   {"follower", &CTQMainService::HVTStatus, Kept::FollowerStatus}};
    for (const auto &window : windows) {
        for (CloseWay way : {CloseWay::Escape, CloseWay::TitleBarExit, CloseWay::CancelButton, CloseWay::WindowSystem}) {
            SCOPED_TRACE(std::string(window.name) + ", " + CloseWayName(way));
            (hub.get()->*window.open)();
            // The hub keeps the window; the case deletes it before the hub goes.
            std::unique_ptr<QDialog> dialog(hub->KeptDialogOf(window.kind));
            ASSERT_NE(dialog, nullptr);
            QTimer *refresh = RefreshTimerOf(*dialog);
            ASSERT_NE(refresh, nullptr);
            EXPECT_TRUE(refresh->isActive());
            CloseBy(*dialog, way);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_FALSE(refresh->isActive());
        }
    }
}

} // namespace
