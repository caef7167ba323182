#pragma once

#include "Server/RemoteValues.h"
#include "Server/RepServerThread.h"

#include <QJsonObject>
#include <QString>

#include <vector>

class CTQMainService;

// The command server of the remote operator program: JSON requests
// {"cmd": <name>, "para": {...}} on the shared reply socket, each naming one
// of the 74 commands below.  Its run loop (RepServerThread) matches the name
// exactly against that fixed table, so a peer's text never names anything
// else of the object (a signal, deleteLater), and queues the command onto the
// GUI thread, where it replies (the empty text, before it acts) and ends in
// the same hub members, machine and view operations as the ribbon's buttons.
// Started only when "Web_Server_Mode" is "json".
//
// A peer can do no more than the operator at the window: a value outside its
// range (the catalogue's, or that of the device word it goes out in) refuses
// the command, answered "refused" and nothing stored; project paths stay in
// the remote project folder; and while a modal dialog of the window runs
// only fifoStop and fifoPause act (the others are answered "refused").
class CVorlanWebServer : public RepServerThread
{
    Q_OBJECT

public:
    CVorlanWebServer();
    ~CVorlanWebServer() override;

    // The instance the system connects; the second is connected to nothing.
    static CVorlanWebServer *instance();
    static CVorlanWebServer *instance2();
    // The 74 command names, in the order of the class.
    static const QStringList &CommandNames();

    // The hub the commands drive; its reconnect questions and the manual
    // centre seek are connected to this server's signals.
    void SetHub(CTQMainService *p_hub);

    // The devices a motion command needs: false, with the signal of the
    // first device found disconnected, when one is.
    bool CheckDevicesConnected();

signals:
    void SignalPrj4UIPreview(QString p_filePath);
    void SignalMessageBox(QString p_msg);
    void SignalPRXIsNotConnected();
    void SignalZFIsNotConnected();
    void SignalAFIsNotConnected();
    void SignalManualCenterSeek();

public:
    Q_INVOKABLE void createPrj4Stadard(QString p_jsonStr);
    Q_INVOKABLE void createPrj4Wrap(QString p_jsonStr);
    Q_INVOKABLE void openPrjUI(QString p_jsonStr);
    Q_INVOKABLE void createPrj4OpenIges(QString p_jsonStr);
    Q_INVOKABLE void savePrj(QString p_jsonStr);
    Q_INVOKABLE void openPrj4UIPreview(QString p_jsonStr);
    Q_INVOKABLE void openPrjFinish(QString p_jsonStr);
    Q_INVOKABLE void showSelectDxfDialog(QString p_jsonStr);
    Q_INVOKABLE void Undo(QString p_jsonStr);
    Q_INVOKABLE void Redo(QString p_jsonStr);
    Q_INVOKABLE void select_mode_select(QString p_jsonStr);
    Q_INVOKABLE void select_mode_advance_select(QString p_jsonStr);
    Q_INVOKABLE void select_mode_translation(QString p_jsonStr);
    Q_INVOKABLE void filter_select_all_contour(QString p_jsonStr);
    Q_INVOKABLE void filter_deselect_all_contour(QString p_jsonStr);
    Q_INVOKABLE void filter_select_closed_contour(QString p_jsonStr);
    Q_INVOKABLE void view_contour_start(QString p_jsonStr);
    Q_INVOKABLE void view_contour_start_cancel(QString p_jsonStr);
    Q_INVOKABLE void view_contour_direct(QString p_jsonStr);
    Q_INVOKABLE void view_contour_direct_cancel(QString p_jsonStr);
    Q_INVOKABLE void view_contour_order(QString p_jsonStr);
    Q_INVOKABLE void view_contour_order_cancel(QString p_jsonStr);
    Q_INVOKABLE void view_blank_jump_track(QString p_jsonStr);
    Q_INVOKABLE void view_blank_jump_track_cancel(QString p_jsonStr);
    Q_INVOKABLE void view_tube_section(QString p_jsonStr);
    Q_INVOKABLE void view_tube_section_cancel(QString p_jsonStr);
    Q_INVOKABLE void view_center(QString p_jsonStr);
    Q_INVOKABLE void lead_create(QString p_jsonStr);
    Q_INVOKABLE void direct_reverse(QString p_jsonStr);
    Q_INVOKABLE void inside_outside(QString p_jsonStr);
    Q_INVOKABLE void gap(QString p_jsonStr);
    Q_INVOKABLE void connect(QString p_jsonStr);
    Q_INVOKABLE void cold_point(QString p_jsonStr);
    Q_INVOKABLE void start_point(QString p_jsonStr);
    Q_INVOKABLE void clear_technology(QString p_jsonStr);
    Q_INVOKABLE void mergeSide(QString p_jsonStr);
    Q_INVOKABLE void breakIn(QString p_jsonStr);
    Q_INVOKABLE void compensation_slot(QString p_jsonStr);
    Q_INVOKABLE void compensation_weld(QString p_jsonStr);
    Q_INVOKABLE void order(QString p_jsonStr);
    Q_INVOKABLE void array(QString p_jsonStr);
    Q_INVOKABLE void cutOff(QString p_jsonStr);
    Q_INVOKABLE void runThrough(QString p_jsonStr);
    Q_INVOKABLE void replaceCircleToPoint(QString p_jsonStr);
    Q_INVOKABLE void measure(QString p_jsonStr);
    Q_INVOKABLE void selectLayerChange(QString p_jsonStr);
    Q_INVOKABLE void updateLayerNameAndColor(QString p_jsonStr);
    Q_INVOKABLE void setLayerSetVoEx(QString p_jsonStr);
    Q_INVOKABLE void levelling(QString p_jsonStr);
    Q_INVOKABLE void levelResClear(QString p_jsonStr);
    Q_INVOKABLE void bAxis(QString p_jsonStr);
    Q_INVOKABLE void centerSeek(QString p_jsonStr);
    Q_INVOKABLE void centerSeekFinishResClear(QString p_jsonStr);
    Q_INVOKABLE void autoCenterSeek(QString p_jsonStr);
    Q_INVOKABLE void manualCenterSeek(QString p_jsonStr);
    Q_INVOKABLE void backPivot(QString p_jsonStr);
    Q_INVOKABLE void backZero(QString p_jsonStr);
    Q_INVOKABLE void fifoStartOrContinue(QString p_jsonStr);
    Q_INVOKABLE void fifoPause(QString p_jsonStr);
    Q_INVOKABLE void fifoStop(QString p_jsonStr);
    Q_INVOKABLE void fifoEmpty(QString p_jsonStr);
    Q_INVOKABLE void fifoBorder(QString p_jsonStr);
    Q_INVOKABLE void fifoSim(QString p_jsonStr);
    Q_INVOKABLE void fifoForward(QString p_jsonStr);
    Q_INVOKABLE void fifoBackward(QString p_jsonStr);
    Q_INVOKABLE void fifoDebug(QString p_jsonStr);
    Q_INVOKABLE void allDevOrigin(QString p_jsonStr);
    Q_INVOKABLE void onSaveConfigInFW(QString p_jsonStr);
    Q_INVOKABLE void onReconnectInFW(QString p_jsonStr);
    Q_INVOKABLE void openPLC(QString p_jsonStr);
    Q_INVOKABLE void recoverProcess(QString p_jsonStr);
    Q_INVOKABLE void selectSignPoint(QString p_jsonStr);
    Q_INVOKABLE void saveSignPoint(QString p_jsonStr);
    Q_INVOKABLE void returnSignPoint(QString p_jsonStr);

protected:
    void LoadConfig() override;
    void HandleRequest(const QString &p_text) override;

private:
    // The command's start: false, with "refused" replied, when the hub is
    // missing or a dialog of the window runs (p_always: stop and pause);
    // else true, with the empty reply sent unless p_reply is false.
    bool begin(const char *p_command, bool p_reply = true, bool p_always = false);
    // begin, then the device check.
    bool beginMotion(const char *p_command, bool p_always = false);
    // begin, with the values of a non-empty object checked before the reply:
    // false, with "refused" replied, when one may not be stored.
    bool beginWithValues(const char *p_command, const QJsonObject &p_object, const std::vector<RemoteValue> &p_values);
    // beginWithValues, then the values stored; false when nothing was (a
    // refusal or an empty object).
    bool storeValues(const char *p_command, const QJsonObject &p_object, const std::vector<RemoteValue> &p_values);
    bool isIdle() const;
    bool isIdleOrPaused() const;
    // The display switch's flag set against the wanted state, then the hub
    // member that switches it over.
    void showSwitch(const char *p_command, bool &p_flag, bool p_shown, void (CTQMainService::*p_toggle)());
    // The seek settings of levelling or centre seeking.
    static std::vector<RemoteValue> seekSettingValues(bool p_levelling);
    // beginWithValues, the device check, then the settings stored when there
    // are any and the machine is idle; true when stored.
    bool beginSeek(const char *p_command, const QJsonObject &p_settings, const std::vector<RemoteValue> &p_values);
    void openProject(const char *p_command, const QString &p_jsonStr, const char *p_nameKey);

    CTQMainService *m_hub = nullptr;
};
