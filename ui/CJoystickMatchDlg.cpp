/*
 * Pairs the program with a joystick remote by the identification words the remote reports. Each
 * signal from the CSysRemoter makes ShowKeyCombination display the current words from the shared
 * system parameters, and SlotOK copies them into the stored ids and saves. The constructor zeroes
 * the current words, so zero means nothing has been reported yet.
 */
#include "CJoystickMatchDlg.h"

#include "JoystickFnSelectDlg.h"
#include "devices/CSysRemoter.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/SysPara.h"
#include "widgets/UiHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>

#include <algorithm>

// The parent argument is ignored and the dialog has no parent. A null p_remoter selects the shared
// CSysRemoter instance.
CJoystickMatchDlg::CJoystickMatchDlg(const QString &p_labelText, const QString &p_fieldText,
                                     const QString &p_pattern, QWidget *, CSysRemoter *p_remoter)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_remoter(p_remoter ? p_remoter : CSysRemoter::GetInstance())
    , m_label(new QLabel(p_labelText, this))
    , m_field(new QLineEdit(p_fieldText, this))
{
    m_field->setReadOnly(true);
    m_field->setAlignment(Qt::AlignCenter);
    if (!p_pattern.isEmpty())
        m_field->setValidator(
            new QRegExpValidator(QRegExp(p_pattern, Qt::CaseSensitive, QRegExp::RegExp), m_field));
    LayOutPromptDialog(this, m_label, m_field,
                       {{tr("Custom Fn"), [this] { SlotCustomFn(); }},
                        {tr("OK"), [this] { SlotOK(); }},
                        {tr("Cancel"), [this] { SlotCancel(); }}});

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
    // Each arg call fills the lowest-numbered marker left, so the words appear in array order. A
    // word is padded to eight hex digits: 0x1a2b shows as 00001a2b.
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
    // Without a connected remote there is nothing to pair: the dialog is accepted and the stored
    // ids stay unchanged.
    if (!m_remoter->IsConnected()) {
        accept();
        return;
    }
    // All five words or none: a pairing of the words before a zero would mix
    // two remotes, match neither and be saved at exit.
    CSysPara &para = *GetRawSysPara();
    // Working on a copy ensures that the words tested for zero are the very ones stored below.
    uint32_t words[JoystickIdCount];
    std::copy_n(para.CurrentJoystickIds, int(JoystickIdCount), words);
    if (std::count(words, words + JoystickIdCount, 0u) > 0) {
        reject();
        return;
    }
    for (int i = 0; i < JoystickIdCount; ++i)
        para.m_joystickIds[i] = int(words[i]);
    SaveManualParams();
    accept();
}

void CJoystickMatchDlg::SlotCancel()
{
    reject();
}
