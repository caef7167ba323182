// The device status windows as the operator reads them, in each language and
// in either look: every register name of a status table reads in the
// language, as the catalogue translates register names wherever they are
// shown, and every column of the tables shows its header and its rows whole
// inside the table, clear of its scroll bar.

#include "HubFixture.h"

#include "EveryLanguageAndLook.h"
#include "TextFitCheck.h"

#include "params/DeviceRegisterTables.h"
#include "params/RegisterNames.h"
#include "ui/CAFStatusDlg.h"
#include "ui/CECStatusDlg.h"
#include "ui/CPRXStatusDlg.h"
#include "ui/CZFStatusDlg.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <iterator>

namespace {

// The focus head on a link of its own: its own status table.
constexpr int HeadOnOwnLink = 1;

QStringList SourcesOf(const CRegStatusInfo *p_table, int p_count)
{
    QStringList names;
    for (int row = 0; row < p_count; ++row)
        names << p_table[row].name;
    return names;
}

// The motion card's status rows, then its parameter rows.
QStringList CardRowSources()
{
    QStringList names(std::begin(CardMonitorNames), std::end(CardMonitorNames));
    names << QStringList(std::begin(CardRegisterNames), std::end(CardRegisterNames));
    return names;
}

// Every name of the table as the translator has it in the context "QObject".
QStringList NameFindings(const QTableWidget &p_table, const QStringList &p_sources)
{
    QStringList findings;
    if (p_table.rowCount() < p_sources.size())
        return {QString("%1 rows for %2 registers").arg(p_table.rowCount()).arg(p_sources.size())};
    for (int row = 0; row < p_sources.size(); ++row) {
        const QString expected = QCoreApplication::translate("QObject", p_sources[row].toUtf8().constData());
        const QString shown = p_table.item(row, 1) ? p_table.item(row, 1)->text() : QString("<none>");
        if (shown != expected)
            findings << QString("row %1 shows \"%2\", not \"%3\"").arg(row).arg(shown, expected);
    }
    return findings;
}

QStringList ColumnsFindings(const QTableWidget &p_table, const QString &p_name)
{
    QStringList findings;
    for (int column = 0; column < p_table.columnCount(); ++column)
        findings << TextFit::ColumnFindings(p_table, *p_table.horizontalHeader(), column,
                                            QString("%1 column %2").arg(p_name).arg(column));
    return findings;
}

struct StatusWindow
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(CTQMainService &, CVirtualMachine &)> make;
    // The table of register names and the names' sources, row by row.
    std::function<QTableWidget *(QWidget &)> table;
    std::function<QStringList()> sources;
};

template <typename Window>
std::function<QTableWidget *(QWidget &)> TableOf(QTableWidget *(Window::*p_getter)() const)
{
    return [p_getter](QWidget &p_window) { return (static_cast<Window &>(p_window).*p_getter)(); };
}

const StatusWindow Windows[] = {
    {"motion card",
     [](CTQMainService &, CVirtualMachine &p_machine) { return std::make_unique<CPRXStatusDlg>(p_machine); },
     TableOf(&CPRXStatusDlg::RegisterTable), CardRowSources},
    {"extension card", [](CTQMainService &p_hub, CVirtualMachine &) { return std::make_unique<CECStatusDlg>(p_hub); },
     TableOf(&CECStatusDlg::RegisterTable), [] { return SourcesOf(ECStatusRegTable, ECStatusRegCount); }},
    {"focus head", [](CTQMainService &p_hub, CVirtualMachine &) { return std::make_unique<CAFStatusDlg>(p_hub); },
     TableOf(&CAFStatusDlg::StatusTable), [] { return SourcesOf(AFStatusRegTable, AFStatusRegCount); }},
    {"follower", [](CTQMainService &p_hub, CVirtualMachine &) { return std::make_unique<CZFStatusDlg>(p_hub); },
     TableOf(&CZFStatusDlg::StatusTable), [] { return SourcesOf(ZFStatusRegTable, ZFStatusRegCount); }},
};

class StatusWindowTexts : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        BuildManualParaIndex();
        GetHardPara()->m_afConnectType = HeadOnOwnLink;
        GetHardPara()->m_zfModel = 1;
    }
};

} // namespace

TEST_F(StatusWindowTexts, RegisterNamesReadInTheLanguageAndEveryColumnWhole)
{
    for (const StatusWindow &kind : Windows) {
        SCOPED_TRACE(kind.name);
        InEveryLanguageAndLook([&] {
            const std::unique_ptr<QWidget> window = kind.make(*hub, machine);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            QCoreApplication::processEvents();
            QTableWidget *names = kind.table(*window);
            ASSERT_TRUE(names);
            QStringList findings = NameFindings(*names, kind.sources());
            for (const QTableWidget *table : window->findChildren<QTableWidget *>("RegTable"))
                if (table->isVisible())
                    findings << ColumnsFindings(*table, table == names ? "register table" : "port table");
            EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
            window->close();
        });
    }
}
