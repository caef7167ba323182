#include "CJoystickMatchDlg.h"

#include "JoystickFnSelectDlg.h"
#include "devices/CSysRemoter.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/SysPara.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

#include <algorithm>

CJoystickMatchDlg::CJoystickMatchDlg(const QString &p_labelText, const QString &p_fieldText,
                                     const QString &p_pattern, QWidget *, CSysRemoter *p_remoter)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_remoter(p_remoter ? p_remoter : CSysRemoter::GetInstance())
    , m_label(new QLabel(p_labelText, this))
    , m_field(new QLineEdit(p_fieldText, this))
{
    m_label->setFixedHeight(25);
    m_field->setReadOnly(true);
    m_field->setAlignment(Qt::AlignCenter);
    if (!p_pattern.isEmpty())
        m_field->setValidator(
            new QRegExpValidator(QRegExp(p_pattern, Qt::CaseSensitive, QRegExp::RegExp), m_field));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *customFn = new QPushButton(tr("Custom Fn"), this);
    buttons->addWidget(customFn);
    connect(customFn, &QPushButton::clicked, this, &CJoystickMatchDlg::SlotCustomFn);
    auto *ok = new QPushButton(tr("OK"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &CJoystickMatchDlg::SlotOK);
    connect(cancel, &QPushButton::clicked, this, &CJoystickMatchDlg::SlotCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_field);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(500, 120);

    connect(m_remoter, &CSysRemoter::SignalPressJoystickMatchBtn, this,
            &CJoystickMatchDlg::ShowKeyCombination);
    // OK is refused until the remote has reported a key since the dialog
    // opened.
    std::fill_n(GetRawSysPara()->CurrentJoystickIds, int(JoystickIdCount), 0u);
}

QString CJoystickMatchDlg::FieldText() const
{
    return m_field->text().trimmed();
}

void CJoystickMatchDlg::ShowKeyCombination()
{
    QString text = tr("%1 - %2 - %3 - %4 - %5");
    for (const uint32_t word : GetRawSysPara()->CurrentJoystickIds)
        text = text.arg(word, 8, 16, QLatin1Char('0'));
    m_field->setText(text);
}

void CJoystickMatchDlg::SlotCustomFn()
{
    JoystickFnSelectDlg chooser;
    chooser.exec();
}

void CJoystickMatchDlg::SlotOK()
{
    if (!m_remoter->IsConnected()) {
        accept();
        return;
    }
    CSysPara &para = *GetRawSysPara();
    for (int i = 0; i < JoystickIdCount; ++i) {
        if (para.CurrentJoystickIds[i] == 0) {
            reject();
            return;
        }
        para.m_joystickIds[i] = int(para.CurrentJoystickIds[i]);
    }
    SaveManualParams();
    accept();
}

void CJoystickMatchDlg::SlotCancel()
{
    reject();
}
