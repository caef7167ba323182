#pragma once

#include <QDialog>

class IDialogHost;
class QAbstractButton;
class QBoxLayout;

// The bench on which the operator tries the tube-holding mechanics by hand:
// chucks and clutches, the clamping modes, the B and Y axes (enable, home,
// jog, couple) and the holders.  The machine type at construction decides
// which buttons there are and some captions and commands.  Every button only
// triggers a command of the hub, which keeps their enabled and checked
// states; the bench keeps no machine state.  It is 1000 x 700, wider where a
// translation's rows need more room; where the screen has not that room, the
// chuck logic setting stands on a row of its own under the chuck buttons.
// Leaving by its exit button asks first when a dual-servo pair is not coupled
// as it should be; Esc leaves at once.
class ChuckHolderDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ChuckHolderDlg(IDialogHost &p_hub, QWidget *p_parent = nullptr);
    ~ChuckHolderDlg() override;

    // The exit button's handler: rejects the dialog, after a question when a
    // dual-servo pair is not coupled as leaving expects.
    void ConfirmClose();

private:
    // One button of a row: its caption, kind, object name, registry name and
    // the name of the hub's command (press and release for a jog button).
    enum class Kind { Plain, Check, Jog };
    struct ButtonSpec
    {
        const char *caption; // a source text of tr, written out in QT_TR_NOOP for the translators
        Kind kind;
        const char *objectName;
        const char *registryName;
        const char *press;
        const char *release = nullptr;
    };
    static constexpr ButtonSpec Stretch{nullptr, Kind::Plain, nullptr, nullptr, nullptr, nullptr};

    // The translated caption, on two lines where one would be wider than a
    // bench button's room.
    QString fittedCaption(const char *p_source) const;
    QAbstractButton *makeButton(const ButtonSpec &p_spec);
    QAbstractButton *makeRegisteredButton(const ButtonSpec &p_spec);
    QBoxLayout *makeRow(std::initializer_list<ButtonSpec> p_buttons, int p_spacing = 5);
    void addButtons(QBoxLayout *p_row, std::initializer_list<ButtonSpec> p_buttons);
    QBoxLayout *makeChuckRow(int p_machineType);
    void standChuckLogicBelow(QBoxLayout *p_main, QBoxLayout *p_chuckRow);
    QBoxLayout *makeClutchRow(int p_machineType);
    void addAxisRows(QBoxLayout *p_main, int p_machineType);
    void addHolderRows(QBoxLayout *p_main);

    IDialogHost &m_hub;
};
