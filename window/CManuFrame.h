#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class CTQMainService;
struct CParaDataInfo;

// The operator's machine console in the right dock: jog buttons, mark
// points, output toggles, a page of manual parameters, the process commands
// and a one-line parameter page.  Every button sits at a fixed place and is
// registered with the hub by name; the hub's status refresh enables, checks
// and relabels them by that name.  The panel keeps no state of its own.
class CManuFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CManuFrame(CTQMainService *p_hub);

    // Each block with its top-left corner at p_origin.
    void BuildJogButtons(const QPoint &p_origin);
    void BuildMarkPointRow(const QPoint &p_origin);
    void BuildIoButtons(const QPoint &p_origin);
    void BuildCmdButtons(const QPoint &p_origin);
    // Four homing buttons in a row; the panel does not place them itself.
    void BuildOriginButtons(const QPoint &p_origin);
    // A page over entries first..last of the Manual table, in a scroll area
    // at p_geometry; an edit is stored and the Manual file saved at once.
    void BuildParaItems(int p_first, int p_last, const QRect &p_geometry, const QSize &p_pageMinSize);

    void OnParaItemValueChanged(const CParaDataInfo *p_item, QString p_text);

    // Makes every button's text fit beside its picture in the panel's font:
    // a text wider than its room is wrapped between words onto two lines,
    // or split inside a word behind a hyphen where a syllable begins when no
    // such two lines show whole (a long word, a longer translation).  Built
    // with the panel; called again after a text changes, also when the hub's
    // refresh names the mark point.
    void FitButtonTexts();

protected:
    bool event(QEvent *p_event) override;

private:
    CTQMainService *m_hub;
};
