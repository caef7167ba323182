#include "JoystickFnSelectDlg.h"

#include "devices/HidKeyTable.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/SysPara.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

JoystickFnSelectDlg::JoystickFnSelectDlg(QWidget *)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_functions(new QComboBox(this))
{
    auto *label = new QLabel(tr("Please Select Joystick Custom Function"), this);
    label->setFixedHeight(25);
    auto *list = new QListView(m_functions);
    list->setObjectName("ComboBoxListView");
    m_functions->setView(list);
    const QString current = GetRawSysPara()->m_joystickCustomFn;
    int currentRow = 0;
    for (int row = 0; row < JoystickFnCount; ++row) {
        m_functions->addItem(JoystickFnTable[row].Text());
        if (current == QLatin1String(JoystickFnTable[row].command))
            currentRow = row;
    }
    m_functions->setCurrentIndex(currentRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &JoystickFnSelectDlg::keepChoice);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_functions);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(500, 120);
}

void JoystickFnSelectDlg::keepChoice()
{
    GetRawSysPara()->m_joystickCustomFn =
        QLatin1String(JoystickFnTable[qBound(0, m_functions->currentIndex(), JoystickFnCount - 1)].command);
    SaveManualParams();
    accept();
}
