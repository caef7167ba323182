/*
 * Draws one parameter page with fixed values under two style sheets and compares each picture with
 * a stored reference. SetUp fills a table whose values match its entries by position.
 * CheckWithStyleSheet then builds the page from that table and one indicator entry of the machine
 * table, loads the live values and takes the picture. The page is refreshed, given a fixed size
 * and shown before the comparison, since each of these steps changes what is drawn.
 */
#include "ui/CParaItemWidget.h"

#include "ParaTestSupport.h"
#include "ProgramResources.h"
#include "ScreenshotCheck.h"
#include "UiTestSupport.h"

#include <QFile>

namespace {

// A page with every editor kind, filled with fixed values: numbers, a pulse
// equivalent, texts, a file path, options, a check box, radio buttons and a
// table of the machine table (the indicators).
class PageScreenshot : public ParaStoreFixture
{
protected:
    void SetUp() override
    {
        ParaStoreFixture::SetUp();
        m_own.Add("Axis X.Max Speed", ParaTypeDouble, 0, 1e6, UnitMmPerS);
        m_own.Add("Axis X.Pulse Equivalent", ParaTypePulseEquivalent);
        m_own.Add("Axis X.Home Offset", ParaTypeFineDouble, -1e6, 1e6, UnitMm);
        m_own.Add("Axis X.Retries", ParaTypeInt, 0, 100);
        m_own.Add("Files.Drawing", ParaTypeFilePath);
        m_own.Add("Files.Operator", ParaTypeText);
        WithOptions(m_own.Add("Choices.Colour", ParaTypeOption));
        m_own.Add("Choices.Enabled", ParaTypeBool);
        WithOptions(m_own.Add("Choices.Light", ParaTypeRadio));
        // Text i belongs to entry i, in the order of the Add calls above: "7" is the retries, and
        // the closing "2", "1", "1" are the colour's index, the check box and the light's index. A
        // new entry needs its text at the same place in this list.
        const std::vector<QString> texts = {"120.5", "2000, 2.5", "-3.25", "7", "/parts/a.dxf",
                                            "Shift A", "2", "1", "1"};
        for (size_t i = 0; i < texts.size(); ++i) {
            CParaDataInfo &entry = m_own.entries[i];
            if (entry.typeCode == ParaTypeBool)
                LiveValue<bool>(entry) = texts[i] == "1";
            else if (entry.typeCode == ParaTypeDouble || entry.typeCode == ParaTypeFineDouble)
                LiveValue<double>(entry) = texts[i].toDouble();
            else if (entry.typeCode == ParaTypePulseEquivalent || entry.typeCode == ParaTypeText ||
                     entry.typeCode == ParaTypeFilePath)
                LiveValue<QString>(entry) = texts[i];
            else
                LiveValue<int>(entry) = texts[i].toInt();
        }
    }

    void CheckWithStyleSheet(const char *p_sheet, const char *p_name)
    {
        int indicators = -1;
        // The loop has no break, so the last key with the prefix is taken; -1 stays when there is
        // none.
        for (int i = 0; i < HardParaCount; ++i) {
            if (HardParaTable[i].keyText.startsWith("Indicator."))
                indicators = i;
        }
        ASSERT_GE(indicators, 0);
        PinnedScreenshotLook look;
        // The sheet names its pictures (the check box's tick) from the
        // working folder, as the program's does.
        LinkProgramResources();
        QFile sheet(QString(PELMORA_SOURCE_DIR) + "/Resources/QSS/" + p_sheet);
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        CParaItemWidget page("AxisParaItems");
        page.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        page.BuildParaItems(m_own.Table(), 0, m_own.Last(), 1, 1, 10, 5);
        page.BuildParaItems(HardParaTable, indicators, indicators, 1, 4, 10, 5);
        page.UpdateItems(0);
        page.setFixedSize(620, 640);
        page.show();
        // No event loop runs here, so the layout events that show() posted are delivered by hand
        // before the picture is taken.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(MatchesReferenceScreenshot(page, p_name));
    }

    OwnTable m_own;
};

} // namespace

TEST_F(PageScreenshot, WhiteStyleSheet)
{
    CheckWithStyleSheet("Vorlan-White.qss", "ParaPageWhite");
}

TEST_F(PageScreenshot, BlackStyleSheet)
{
    CheckWithStyleSheet("Vorlan-Black.qss", "ParaPageBlack");
}
