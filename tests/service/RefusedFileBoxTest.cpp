// A part file the hub refuses, opened as the Open button opens it: the busy
// box shows while the file is read, and the warning that tells why the file
// was refused, in the import's own words as the open dialog's preview gives
// them, stands alone on the screen, with no busy box behind it.  The parts
// are the bare face that the modelling library's interpreter writes and a
// bar whose faces leave gaps wider than its file's resolution.

#include "HubFixture.h"

#include "IgesTestSupport.h"

#include "Graph/TubeDocument.h"
#include "import/IgesTubeRecognizer.h"
#include "params/ParaLiveValues.h"
#include "ui/GraphLoadDlg.h"
#include "view/GraphService.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

// How often the watch looks for a warning on the screen.
constexpr int PollMs = 20;

// Counts the busy boxes shown, and answers each warning box on the screen
// as the operator would, noting which busy boxes stood behind it then.
class WarningWatch : public QObject
{
public:
    WarningWatch()
    {
        qApp->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, &WarningWatch::answerShownWarnings);
        m_poll.start(PollMs);
    }
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_event->type() == QEvent::Show && qobject_cast<GraphLoadDlg *>(p_watched))
            ++busyBoxesShown;
        return false;
    }

    int busyBoxesShown = 0;
    QStringList warnings;
    int busyBoxesBehindWarnings = 0;

private:
    void answerShownWarnings()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            warnings << box->text();
            for (QWidget *other : QApplication::topLevelWidgets())
                busyBoxesBehindWarnings += qobject_cast<GraphLoadDlg *>(other) && other->isVisible();
            box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer m_poll;
};

} // namespace

TEST_F(HubTest, ARefusedFilesWarningSaysWhyAndShowsWithoutTheBusyBoxBehindIt)
{
    CSysPara &para = *GetSysPara();
    para.m_stretchDirection = 3;
    para.m_profileTubeType = 0;
    for (const char *part : {"bare_side_face", "gap_bar_01"}) {
        SCOPED_TRACE(part);
        const QString path = iges_test::PartPath(QString::fromLatin1(part));
        ASSERT_TRUE(QFileInfo::exists(path));
        CTubeDocument scratch;
        const QString refusal =
            IgesTubeRecognizer().ImportIgesTube(path, para.m_stretchDirection, para.m_profileTubeType, scratch);
        ASSERT_TRUE(refusal.contains(path)) << refusal.toStdString();
        const std::shared_ptr<CTubeDocument> shown = hub->GetGraphService()->Document();
        WarningWatch watch;

        hub->OpenFileWithProgress(path);

        EXPECT_EQ(watch.busyBoxesShown, 1);
        ASSERT_EQ(watch.warnings.size(), 1);
        EXPECT_EQ(watch.warnings[0].toStdString(), refusal.toStdString());
        EXPECT_EQ(watch.busyBoxesBehindWarnings, 0);
        EXPECT_EQ(hub->GetGraphService()->Document(), shown);
    }
}
