/*
 * Offers the rows of JoystickFnTable in a combo box. The constructor adds them in table order,
 * which lets keepChoice use the combo's row as the table index.
 */
#include "JoystickFnSelectDlg.h"

#include "devices/HidKeyTable.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/SysPara.h"
#include "widgets/UiHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

JoystickFnSelectDlg::JoystickFnSelectDlg(QWidget *)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_functions(new QComboBox(this))
{
    auto *list = new QListView(m_functions);
    list->setObjectName("ComboBoxListView");
    m_functions->setView(list);
    const QString current = GetRawSysPara()->m_joystickCustomFn;
    // Row 0 stays selected when the stored command matches no row.
    int currentRow = 0;
    for (int row = 0; row < JoystickFnCount; ++row) {
        m_functions->addItem(JoystickFnTable[row].Text());
        if (current == QLatin1String(JoystickFnTable[row].command))
            currentRow = row;
    }
    m_functions->setCurrentIndex(currentRow);

    LayOutPromptDialog(
        this, new QLabel(tr("Please Select Joystick Custom Function"), this), m_functions,
        {{tr("OK"), [this] { keepChoice(); }}, {tr("Cancel"), [this] { reject(); }}});
}

void JoystickFnSelectDlg::keepChoice()
{
    // With nothing selected currentIndex is -1, which the bound turns into row 0.
    GetRawSysPara()->m_joystickCustomFn = QLatin1String(
        JoystickFnTable[qBound(0, m_functions->currentIndex(), JoystickFnCount - 1)].command);
    // Saved before accept, so the save has run by the time the dialog closes.
    SaveManualParams();
    accept();
}
