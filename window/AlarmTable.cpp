/*
 * Keeps one process-wide map from alarm code to text, remedy command and button caption.
 * BuildAlarmTable fills it, first with the fixed rows and then with rows taken from the hardware
 * parameters, and FindAlarmInfo looks codes up in it. Codes are not written beside the texts: a
 * text's code is its block's first code plus its place in the array. Every row goes through
 * AddRow, where the first row of a code wins. Texts are translated as the rows are added, so the
 * translators have to be installed before the build.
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

namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialised. It takes no lock around its content, so the build has to be finished before another
// thread looks anything up.
std::map<int, CAlarmInfo> &alarmTable()
{
    static std::map<int, CAlarmInfo> table;
    return table;
}

// The context must be the same "CWarningFrame" that the QT_TRANSLATE_NOOP marks name, otherwise
// the lookup misses. A text without a translation comes back as its English source.
QString Translated(const char *p_text)
{
    return QCoreApplication::translate("CWarningFrame", p_text);
}

// Expects p_text ready for display but translates p_buttonText itself, so callers pass the
// caption's English source. emplace leaves an existing row untouched, which makes the order of the
// Add calls decide a clash. Only the pointer of p_handler is stored, so it must be a string
// literal or live as long as the process.
void AddRow(int p_code, const QString &p_text, const char *p_handler, const char *p_buttonText)
{
    alarmTable().emplace(p_code, CAlarmInfo{p_text, p_handler, Translated(p_buttonText)});
}

// These constants are only marked for the translation tool and stay English here; AddRow
// translates them later, because no translator is installed yet when constants are initialised.
const char *const ClearWarningText = QT_TRANSLATE_NOOP("CWarningFrame", "Clear Warning");
const char *const ReconnectText = QT_TRANSLATE_NOOP("CWarningFrame", "Reconnect");

// Codes 1 to 32, in bit order of the motion card's alarm word.
const char *const CardAlarmTexts[] = {
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X encoder alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y encoder alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 encoder alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 encoder alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X double driver alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y double driver alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 double driver alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 double driver alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Network fifo alarm in process"),
    QT_TRANSLATE_NOOP("CWarningFrame", "FPGA program is not registered"),
    QT_TRANSLATE_NOOP("CWarningFrame", "FPGA program is not loaded"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Emergency stop is alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis X software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis Y software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B2 software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Axis B1 software negative limit alarm"),
};

// Codes 34 to 49.
const char *const FollowerAlarmTexts[] = {
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT Hardware up limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT Hardware down limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT Software up limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT Software down limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT touch sheet alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT encoder alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT signal line alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT follow error alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT signal change is too small"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT signal abnormal alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT FPGA program is not loaded"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT coordinate is error"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT signal strength is zero"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT calibration signal abnormal"),
    QT_TRANSLATE_NOOP("CWarningFrame", "HVT is not go origin"),
};

// Codes 59 to 63.
const char *const FocusAlarmTexts[] = {
    QT_TRANSLATE_NOOP("CWarningFrame", "ECH Hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "ECH Hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "ECH Software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "ECH Software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "ECH servo alarm"),
};

// Codes 66 to 86.
const char *const ExtensionAlarmTexts[] = {
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Emergency stop is alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 1 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 1 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 1 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 1 software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 1 servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 2 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 2 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 2 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 2 software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 2 servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 3 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 3 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 3 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 3 software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 3 servo alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 4 hardware positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 4 hardware negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 4 software positive limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 4 software negative limit alarm"),
    QT_TRANSLATE_NOOP("CWarningFrame", "Extend Card Axis 4 servo alarm"),
};

// Three follower alarms are cured by homing the follower.
bool HomesFollower(int p_code)
{
    // In FollowerAlarmTexts, counted from 34, these are the touch sheet alarm (place 5), the
    // signal change that is too small (place 9) and the missing origin (place 15). Moving a text
    // in that array means changing these numbers too.
    return p_code == 39 || p_code == 43 || p_code == 49;
}

// The array is taken by reference so that N comes from its real length and no count has to be kept
// in step. The place in the array sets the code: with first code 66, place 5 of
// ExtensionAlarmTexts gets 71, "Extend Card Axis 1 servo alarm". A text inserted in the middle
// would shift all codes after it, so the order has to stay that of the reported codes.
template <size_t N>
void AddBlock(int p_firstCode, const char *const (&p_texts)[N], const char *p_handler)
{
    for (size_t i = 0; i < N; ++i)
        AddRow(p_firstCode + int(i), Translated(p_texts[i]), p_handler, ClearWarningText);
}

// Adds the rows that depend on no parameter: a not-connected row for each device, offering
// "Reconnect", and the block of alarms that belongs to it. The laser has only the first kind.
void AddFixedRows()
{
    AddRow(AlarmCardNotConnected,
           Translated(QT_TRANSLATE_NOOP("CWarningFrame",
                                        "Motion card is not connected, please check the device")),
           "Reconnect", ReconnectText);
    AddBlock(AlarmCardWarningFirst, CardAlarmTexts, "ClearWarning");
    AddRow(AlarmFollowerNotConnected,
           Translated(
               QT_TRANSLATE_NOOP("CWarningFrame", "HVT is not connected, please check the device")),
           "Reconnect", ReconnectText);
    // Written out instead of using AddBlock because the command differs within the block. Place 4
    // gives code 38 and clears the warning, while place 5 gives 39 and sends the follower to its
    // origin.
    for (size_t i = 0; i < std::size(FollowerAlarmTexts); ++i) {
        const int code = AlarmFollowerWarningFirst + int(i);
        if (HomesFollower(code))
            AddRow(code, Translated(FollowerAlarmTexts[i]), "HVTGoOrigin",
                   QT_TRANSLATE_NOOP("CWarningFrame", "HVT Go Orgin"));
        else
            AddRow(code, Translated(FollowerAlarmTexts[i]), "ClearWarning", ClearWarningText);
    }
    AddRow(AlarmFocusNotConnected,
           Translated(
               QT_TRANSLATE_NOOP("CWarningFrame", "ECH is not connected, please check the device")),
           "Reconnect", ReconnectText);
    AddBlock(AlarmFocusWarningFirst, FocusAlarmTexts, "ClearWarning");
    AddRow(AlarmLaserNotOpen,
           Translated(QT_TRANSLATE_NOOP("CWarningFrame",
                                        "Laser is not connected, please check the device")),
           "Reconnect", ReconnectText);
    AddRow(AlarmExtensionNotConnected,
           Translated(QT_TRANSLATE_NOOP("CWarningFrame",
                                        "Extend Card is not connected, please check the device")),
           "Reconnect", ReconnectText);
    // This block starts right after its not-connected code, 65 + 1 = 66, and its 21 texts end at
    // 86, just below the first input warning at 87. It has its own clearing command, unlike the
    // other blocks.
    AddBlock(AlarmExtensionNotConnected + 1, ExtensionAlarmTexts, "ExtCardClearWarning");
}

// The parameter rows take the codes the hub reports them with: input warning
// i is 87 + i and custom warning i is 99 + i, so that neither range shadows
// the other.
void AddParameterRows()
{
    // The parameters must be loaded by now: the pointer is dereferenced unchecked, and a port set
    // later gets no row until the table is built again.
    const CHardPara &hard = *GetHardPara();
    // The names are translated in the "QObject" context, not the panel's own. The UTF-8 bytes are
    // a temporary that lives until the end of the whole call, long enough for translate to read
    // them. A skipped warning leaves a gap and does not move the codes of those after it.
    for (int i = 0; i < InputWarningCount; ++i) {
        if (hard.m_inputWarnings[i].port > 0)
            AddRow(AlarmInputWarningFirst + i, QCoreApplication::translate("QObject", InputWarningNames[i].toUtf8().constData()), "ClearWarning",
                   ClearWarningText);
    }
    // The text of a custom warning comes from the parameters and is shown as entered, without
    // translation. A row needs both a text and a port above 0.
    for (int i = 0; i < CustomListRowCount; ++i) {
        const CustomWarningRow &row = hard.m_customWarningRows[i];
        if (!row.text.isEmpty() && row.port > 0)
            AddRow(AlarmCustomWarningFirst + i, row.text, "ClearWarning", ClearWarningText);
    }
}

} // namespace

// Calling it again only adds codes that were absent. It neither removes a row whose port has since
// been cleared nor renews a text after a change of language.
void BuildAlarmTable()
{
    AddFixedRows();
    AddParameterRows();
}

// The pointer stays valid when more rows are added, because a std::map does not move its nodes and
// nothing here erases one. The caller does not own it.
const CAlarmInfo *FindAlarmInfo(int p_code)
{
    const auto row = alarmTable().find(p_code);
    return row == alarmTable().end() ? nullptr : &row->second;
}
