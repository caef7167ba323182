/*
 * Maps alarm codes to what the operator is offered: a text, the name of a handler and a button
 * caption. BuildAlarmTable fills one shared map, first with blocks of fixed texts whose place in
 * an array gives the code, then with rows for the input and custom warnings that have a port.
 * FindAlarmInfo looks a code up in that map and gives null until a row for it has been added.
 * Fixed texts are translated while the rows are made, so the translator has to be installed before
 * the build.
 */
#include "AlarmTable.h"

#include "params/HardPara.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "service/AlarmList.h"

#include <QCoreApplication>

#include <map>

// Only marks the literal for translation and leaves it in the source language. The context must
// stay the same as the one in Translated, or the lookup finds no entry and shows the source text.
#define ALARM_TR(text) QT_TRANSLATE_NOOP("CWarningFrame", text)

namespace {

std::map<int, CAlarmInfo> &alarmTable()
{
    // Local to the function, so the map is constructed on first use and does not depend on the
    // order in which other files' statics are set up.
    static std::map<int, CAlarmInfo> table;
    return table;
}

QString Translated(const char *p_text)
{
    return QCoreApplication::translate("CWarningFrame", p_text);
}

// p_text is stored as it comes, already translated or typed by the user, while p_buttonText must
// be the source literal because it is translated here. emplace does not overwrite: a code that is
// already present keeps its first row.
void AddRow(int p_code, const QString &p_text, const char *p_handler, const char *p_buttonText)
{
    alarmTable().emplace(p_code, CAlarmInfo{p_text, p_handler, Translated(p_buttonText)});
}

const char *const ClearWarningText = ALARM_TR("Clear Warning");
const char *const ReconnectText = ALARM_TR("Reconnect");

// Codes 1 to 32, in bit order of the motion card's alarm word.
const char *const CardAlarmTexts[] = {
    ALARM_TR("Axis X servo alarm"), ALARM_TR("Axis Y servo alarm"), ALARM_TR("Axis B2 servo alarm"),
    ALARM_TR("Axis B1 servo alarm"), ALARM_TR("Axis X encoder alarm"), ALARM_TR("Axis Y encoder alarm"),
    ALARM_TR("Axis B2 encoder alarm"), ALARM_TR("Axis B1 encoder alarm"), ALARM_TR("Axis X double driver alarm"),
    ALARM_TR("Axis Y double driver alarm"), ALARM_TR("Axis B2 double driver alarm"),
    ALARM_TR("Axis B1 double driver alarm"), ALARM_TR("Network fifo alarm in process"),
    ALARM_TR("FPGA program is not registered"), ALARM_TR("FPGA program is not loaded"),
    ALARM_TR("Emergency stop is alarm"), ALARM_TR("Axis X hardware positive limit alarm"),
    ALARM_TR("Axis Y hardware positive limit alarm"), ALARM_TR("Axis B2 hardware positive limit alarm"),
    ALARM_TR("Axis B1 hardware positive limit alarm"), ALARM_TR("Axis X hardware negative limit alarm"),
    ALARM_TR("Axis Y hardware negative limit alarm"), ALARM_TR("Axis B2 hardware negative limit alarm"),
    ALARM_TR("Axis B1 hardware negative limit alarm"), ALARM_TR("Axis X software positive limit alarm"),
    ALARM_TR("Axis Y software positive limit alarm"), ALARM_TR("Axis B2 software positive limit alarm"),
    ALARM_TR("Axis B1 software positive limit alarm"), ALARM_TR("Axis X software negative limit alarm"),
    ALARM_TR("Axis Y software negative limit alarm"), ALARM_TR("Axis B2 software negative limit alarm"),
    ALARM_TR("Axis B1 software negative limit alarm"),
};

// Codes 34 to 49.
const char *const FollowerAlarmTexts[] = {
    ALARM_TR("HVT Hardware up limit alarm"), ALARM_TR("HVT Hardware down limit alarm"),
    ALARM_TR("HVT Software up limit alarm"), ALARM_TR("HVT Software down limit alarm"),
    ALARM_TR("HVT servo alarm"), ALARM_TR("HVT touch sheet alarm"), ALARM_TR("HVT encoder alarm"),
    ALARM_TR("HVT signal line alarm"), ALARM_TR("HVT follow error alarm"),
    ALARM_TR("HVT signal change is too small"), ALARM_TR("HVT signal abnormal alarm"),
    ALARM_TR("HVT FPGA program is not loaded"), ALARM_TR("HVT coordinate is error"),
    ALARM_TR("HVT signal strength is zero"), ALARM_TR("HVT calibration signal abnormal"),
    ALARM_TR("HVT is not go origin"),
};

// Codes 59 to 63.
const char *const FocusAlarmTexts[] = {
    ALARM_TR("ECH Hardware positive limit alarm"), ALARM_TR("ECH Hardware negative limit alarm"),
    ALARM_TR("ECH Software positive limit alarm"), ALARM_TR("ECH Software negative limit alarm"),
    ALARM_TR("ECH servo alarm"),
};

// Codes 66 to 86.
const char *const ExtensionAlarmTexts[] = {
    ALARM_TR("Extend Card Emergency stop is alarm"),
    ALARM_TR("Extend Card Axis 1 hardware positive limit alarm"),
    ALARM_TR("Extend Card Axis 1 hardware negative limit alarm"),
    ALARM_TR("Extend Card Axis 1 software positive limit alarm"),
    ALARM_TR("Extend Card Axis 1 software negative limit alarm"), ALARM_TR("Extend Card Axis 1 servo alarm"),
    ALARM_TR("Extend Card Axis 2 hardware positive limit alarm"),
    ALARM_TR("Extend Card Axis 2 hardware negative limit alarm"),
    ALARM_TR("Extend Card Axis 2 software positive limit alarm"),
    ALARM_TR("Extend Card Axis 2 software negative limit alarm"), ALARM_TR("Extend Card Axis 2 servo alarm"),
    ALARM_TR("Extend Card Axis 3 hardware positive limit alarm"),
    ALARM_TR("Extend Card Axis 3 hardware negative limit alarm"),
    ALARM_TR("Extend Card Axis 3 software positive limit alarm"),
    ALARM_TR("Extend Card Axis 3 software negative limit alarm"), ALARM_TR("Extend Card Axis 3 servo alarm"),
    ALARM_TR("Extend Card Axis 4 hardware positive limit alarm"),
    ALARM_TR("Extend Card Axis 4 hardware negative limit alarm"),
    ALARM_TR("Extend Card Axis 4 software positive limit alarm"),
    ALARM_TR("Extend Card Axis 4 software negative limit alarm"), ALARM_TR("Extend Card Axis 4 servo alarm"),
};

// Three follower alarms are cured by homing the follower.
bool HomesFollower(int p_code)
{
    // In FollowerAlarmTexts, which starts at code 34, these are entries 5 (touch sheet), 9 (signal
    // change too small) and 15 (not go origin). Inserting a text before one of them means changing
    // the numbers here.
    return p_code == 39 || p_code == 43 || p_code == 49;
}

// N is deduced from the array, so a block is as long as its list of texts. The code is the first
// code plus the index: with the focus texts from 59, index 4 (servo alarm) becomes 63. A text
// inserted in the middle moves the codes of those after it.
template <size_t N>
void AddBlock(int p_firstCode, const char *const (&p_texts)[N], const char *p_handler)
{
    for (size_t i = 0; i < N; ++i)
        AddRow(p_firstCode + int(i), Translated(p_texts[i]), p_handler, ClearWarningText);
}

void AddFixedRows()
{
    AddRow(AlarmCardNotConnected, Translated(ALARM_TR("Motion card is not connected, please check the device")),
           "Reconnect", ReconnectText);
    AddBlock(AlarmCardWarningFirst, CardAlarmTexts, "ClearWarning");
    AddRow(AlarmFollowerNotConnected, Translated(ALARM_TR("HVT is not connected, please check the device")),
           "Reconnect", ReconnectText);
    // Written out instead of using AddBlock because the handler and the caption vary from code to
    // code within this block.
    for (size_t i = 0; i < std::size(FollowerAlarmTexts); ++i) {
        const int code = AlarmFollowerWarningFirst + int(i);
        if (HomesFollower(code))
            AddRow(code, Translated(FollowerAlarmTexts[i]), "HVTGoOrigin", ALARM_TR("HVT Go Orgin"));
        else
            AddRow(code, Translated(FollowerAlarmTexts[i]), "ClearWarning", ClearWarningText);
    }
    AddRow(AlarmFocusNotConnected, Translated(ALARM_TR("ECH is not connected, please check the device")), "Reconnect",
           ReconnectText);
    AddBlock(AlarmFocusWarningFirst, FocusAlarmTexts, "ClearWarning");
    AddRow(AlarmLaserNotOpen, Translated(ALARM_TR("Laser is not connected, please check the device")), "Reconnect",
           ReconnectText);
    AddRow(AlarmExtensionNotConnected,
           Translated(ALARM_TR("Extend Card is not connected, please check the device")), "Reconnect", ReconnectText);
    // The block follows directly on the not-connected code, 65, so its first text is 66. It names
    // a handler of its own, unlike the other cards' blocks.
    AddBlock(AlarmExtensionNotConnected + 1, ExtensionAlarmTexts, "ExtCardClearWarning");
}

// The parameter rows take the codes the hub reports them with: input warning
// i is 87 + i and custom warning i is 99 + i, so that neither range shadows
// the other.
void AddParameterRows()
{
    const CHardPara &hard = *GetHardPara();
    for (int i = 0; i < InputWarningCount; ++i) {
        // An input without a port gets no row, so looking up its code gives null. Input 3 with a
        // port becomes code 90. The name is translated in the QObject context, not in that of the
        // fixed texts.
        if (hard.m_inputWarnings[i].port > 0)
            AddRow(AlarmInputWarningFirst + i, QCoreApplication::translate("QObject", InputWarningNames[i].toUtf8().constData()), "ClearWarning",
                   ClearWarningText);
    }
    for (int i = 0; i < CustomListRowCount; ++i) {
        const CustomWarningRow &row = hard.m_customWarningRows[i];
        // Needs both a text and a port. The text comes from the hardware parameters and is shown
        // as entered, without translation; row 3 becomes code 102.
        if (!row.text.isEmpty() && row.port > 0)
            AddRow(AlarmCustomWarningFirst + i, row.text, "ClearWarning", ClearWarningText);
    }
}

} // namespace

// Reads the ports and custom texts as they are at this moment, so the hardware parameters must be
// loaded first. A repeated call adds codes that were still absent but neither changes nor removes
// existing rows.
void BuildAlarmTable()
{
    AddFixedRows();
    AddParameterRows();
}

const CAlarmInfo *FindAlarmInfo(int p_code)
{
    // The pointer leads into the map itself. Map nodes do not move when others are inserted, so it
    // stays good after later additions; the caller does not own it.
    const auto row = alarmTable().find(p_code);
    return row == alarmTable().end() ? nullptr : &row->second;
}
