#include "CManuFrame.h"

#include "HubCommand.h"
#include "RibbonItems.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/SysPara.h"
#include "service/CTQMainService.h"
#include "ui/CParaItemWidget.h"
#include "ui/ParaValueWriters.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CManualCheckBtn.h"
#include "widgets/UiHelpers.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollArea>

#include <algorithm>
#include <limits>

namespace {

enum class ManualKind { Jog, Toggle, Plain };

// One button of a block: registry name, kind, object name, text, picture,
// and the command of its click or press and of its release.
struct ManualButton
{
    const char *registryName;
    ManualKind kind;
    const char *objectName;
    const char *text;
    const char *image;
    const char *press;
    const char *release;
};

using K = ManualKind;

const ManualButton JogButtons[] = {
    {"ASubBtn", K::Jog, "AxisMoveBtn", nullptr, "ASub.png", "ASub", "AStop"},
    {"YPlusBtn", K::Jog, "AxisMoveBtn", nullptr, "YPlus.png", "YPlus", "YStop"},
    {"APlusBtn", K::Jog, "AxisMoveBtn", nullptr, "APlus.png", "APlus", "AStop"},
    {"YAxisChangeBtn", K::Plain, "AxisChangeBtn", QT_TRANSLATE_NOOP("CManuFrame", "Y1"), nullptr,
     "NullCmd", nullptr},
    {"ZPlusBtn", K::Jog, "AxisMoveBtn", nullptr, "ZPlus.png", "ZPlus", "ZStop"},
    {"XSubBtn", K::Jog, "AxisMoveBtn", nullptr, "XSub.png", "XSub", "XStop"},
    {"YSubBtn", K::Jog, "AxisMoveBtn", nullptr, "YSub.png", "YSub", "YStop"},
    {"XPlusBtn", K::Jog, "AxisMoveBtn", nullptr, "XPlus.png", "XPlus", "XStop"},
    {"BAxisChangeBtn", K::Plain, "AxisChangeBtn", QT_TRANSLATE_NOOP("CManuFrame", "B1"), nullptr,
     "NullCmd", nullptr},
    {"ZSubBtn", K::Jog, "AxisMoveBtn", nullptr, "ZSub.png", "ZSub", "ZStop"},
};

const ManualButton MarkPointButtons[] = {
    {"MarkPtIndexBtn", K::Plain, "MarkPtBtn", QT_TRANSLATE_NOOP("CManuFrame", "Mark Pt 1"), nullptr,
     "MarkPtIndexSet", nullptr},
    {"SaveMarkPtBtn", K::Plain, "AxisCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "Save"), "SavePt.png",
     "SaveMarkPt", nullptr},
    {"ReturnMarkPtBtn", K::Plain, "AxisCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "Return"),
     "ReturnPt.png", "ReturnMarkPt", nullptr},
};

const ManualButton IoButtons[] = {
    {"ZFollowBtn", K::Toggle, "ManualBtn", QT_TRANSLATE_NOOP("CManuFrame", " ZFollow"), nullptr,
     "ZFollow", nullptr},
    {"LaserGateBtn", K::Toggle, "ManualBtn", QT_TRANSLATE_NOOP("CManuFrame", "LaserGate"), nullptr,
     "LaserGate", nullptr},
    {"RedLightBtn", K::Toggle, "ManualBtn", QT_TRANSLATE_NOOP("CManuFrame", "RedLight"), nullptr,
     "RedLight", nullptr},
    {"LaserBtn", K::Toggle, "ManualBtn", QT_TRANSLATE_NOOP("CManuFrame", " Laser  "), nullptr,
     "Laser", "LaserOff"},
    {"GasBtn", K::Toggle, "ManualBtn", QT_TRANSLATE_NOOP("CManuFrame", "  Gas    "), nullptr, "Gas",
     nullptr},
    {"QuickStandbyParamBtn", K::Plain, "ManuCmdBtn", "", "PLC.png", "QuickStandbyParam", nullptr},
};

const ManualButton CmdButtons[] = {
    {"StartBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Start  "), "Start.png",
     "Start", nullptr},
    {"PauseBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Pause "), "Pause.png",
     "Pause", nullptr},
    {"StopBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Stop "), "Stop.png",
     "Stop", nullptr},
    {"DryCutBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Dry Cut"), "DryCut.png",
     "DryCut", nullptr},
    {"BorderBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Border"), "Border.png",
     "Border", nullptr},
    {"SimBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Sim  "), "Sim.png", "Sim",
     nullptr},
    {"BackBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", " Back  "), "Back.png",
     "Backward", nullptr},
    {"ForwardBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "Forward"),
     "Forward.png", "Forward", nullptr},
    {"BreakPtBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "Break Pt"),
     "BreakPt.png", "BreakPt", nullptr},
    {"DockPtBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "HomePt"), "Home.png",
     "ReturnDockPt", nullptr},
    {"RotateCenterBtn", K::Plain, "ManuCmdBtn", QT_TRANSLATE_NOOP("CManuFrame", "CenterPt"),
     "RotateCenter.png", "ReturnRotateCenterEx", nullptr},
    {"QuickWorkDebugParamBtn", K::Plain, "ManuCmdBtn", "", "PLC.png", "QuickWorkDebugParam",
     nullptr},
};

const ManualButton OriginButtons[] = {
    {"AllOriginBtn", K::Plain, "AxisMoveBtn", QT_TRANSLATE_NOOP("CManuFrame", "All O"), nullptr,
     "AllGoOrigin", nullptr},
    {"XOriginBtn", K::Plain, "AxisMoveBtn", QT_TRANSLATE_NOOP("CManuFrame", "X O"), nullptr,
     "XGoOrigin", nullptr},
    {"YOriginBtn", K::Plain, "AxisMoveBtn", QT_TRANSLATE_NOOP("CManuFrame", "Y O"), nullptr,
     "YGoOrigin", nullptr},
    {"ZOriginBtn", K::Plain, "AxisMoveBtn", QT_TRANSLATE_NOOP("CManuFrame", "Z O"), nullptr,
     "HVTGoOrigin", nullptr},
};

// A block's buttons in rows: after each button x moves on by the width and
// that column's gap; a row done, x returns to the left and y moves down.
struct BlockLayout
{
    QSize size;
    int perRow;
    std::initializer_list<int> columnGaps;
    int rowGap;
};

const BlockLayout JogLayout{QSize(50, 50), 5, {10, 10, 9, 9}, 10};
const BlockLayout CommandLayout{QSize(96, 40), 3, {1, 1}, 1};
const BlockLayout OriginLayout{QSize(50, 50), 4, {10, 10, 28}, 0};

// Between a page's names and their check boxes: at a gap of 2 the longest
// name of a translation ran into its box.
constexpr int PageColumnGap = 8;

const char *const PanelStartGuid = "{ABFF235F-0FA0-43E8-9995-30BA7567A673}";     // "Fast Mode"
const char *const PanelEndGuid = "{BC61BCD4-3DAC-48F8-A4E7-3C118A7D885F}";       // "Step Move"
const char *const ProcessSelectedGuid = "{90A92894-73B1-48D8-889D-C096B2BCA16A}"; // "Only Process Select Graphics"
const char *const SoftLimitGuid = "{02413144-AF52-4CE3-99E5-999112B6BEE1}";      // "Enable Soft Limit"

// Whether the button shows that text in that font whole: its picture, the
// style's gap and the widest line fit the contents its style (and style
// sheet) leaves inside its frame and margins, and its lines fit its height.
bool ShowsWhole(const QPushButton &p_button, const QString &p_text, const QFont &p_font)
{
    constexpr int IconTextGap = 4;
    QStyleOptionButton option;
    option.initFrom(&p_button);
    option.text = p_text;
    option.icon = p_button.icon();
    option.iconSize = p_button.iconSize();
    const QRect contents = p_button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &p_button);
    const QFontMetrics metrics(p_font);
    const QStringList lines = p_text.split('\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int icon = option.icon.isNull() ? 0 : option.icon.actualSize(option.iconSize).width() + IconTextGap;
    return icon + widest <= contents.width() && lines.size() * metrics.lineSpacing() <= contents.height();
}

// The vowels of the scripts whose words the panel splits: Spanish and
// Russian (a Chinese text is split at a space only).
bool IsVowel(QChar p_letter)
{
    static const QString vowels = QStringLiteral("aeiou\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc"
                                                 "\u0430\u0435\u0451\u0438\u043e\u0443\u044b\u044d\u044e\u044f");
    return vowels.contains(p_letter.toLower());
}

// Two consonants that begin a syllable together and are never split: a stop
// or f with l or r ("ha-blar", "cen-tro"), and Spanish's ch, ll and rr.
bool BeginTogether(QChar p_first, QChar p_second)
{
    static const QString openers = QStringLiteral("bcdfgkpt\u0431\u0432\u0433\u0434\u043a\u043f\u0442\u0444");
    static const QString liquids = QStringLiteral("lr\u043b\u0440");
    const QChar first = p_first.toLower();
    const QChar second = p_second.toLower();
    if (openers.contains(first) && liquids.contains(second))
        return true;
    return (first == 'c' && second == 'h') || (first == 'l' && second == 'l') || (first == 'r' && second == 'r');
}

// Whether a word of the text may be split before p_at: a syllable begins
// there, after a vowel of the word, with a consonant right before a vowel
// ("Продол-жить", "Сохра-нить", "Obtura-dor", never "Продо-лжить") or with
// a pair of consonants that begin a syllable together; a soft or hard sign
// or a short i stays with the letter before it.
bool StartsSyllable(const QString &p_text, int p_at)
{
    static const QString keptBehind = QStringLiteral("\u044c\u044a\u0439");
    const auto letterAt = [&](int p_index) {
        return p_index >= 0 && p_index < p_text.size() && p_text.at(p_index).isLetter() ? p_text.at(p_index).toLower()
                                                                                        : QChar();
    };
    const QChar letter = letterAt(p_at);
    if (letter.isNull() || IsVowel(letter) || keptBehind.contains(letter))
        return false;
    bool vowelBefore = false;
    for (int i = p_at - 1; !letterAt(i).isNull() && !vowelBefore; --i)
        vowelBefore = IsVowel(letterAt(i));
    if (!vowelBefore)
        return false;
    const QChar before = letterAt(p_at - 1);
    const QChar next = letterAt(p_at + 1);
    if (IsVowel(next))
        return !BeginTogether(before, letter);
    return !next.isNull() && IsVowel(letterAt(p_at + 2)) && BeginTogether(letter, next);
}

// The text on two lines, split where the wider line is narrowest: at a
// space (or a run of them) or where a word of a name written as one begins,
// or with p_inWords also inside a word where a syllable begins, behind a
// hyphen, leaving three letters or more on either side; empty when no split
// shows whole.
QString TwoLinesShownWhole(const QPushButton &p_button, const QString &p_text, const QFont &p_font, bool p_inWords)
{
    constexpr int SmallestWordPart = 3;
    const QFontMetrics metrics(p_font);
    QString best;
    int bestWidth = std::numeric_limits<int>::max();
    const QString words = p_text.trimmed();
    const int first = p_text.indexOf(words);
    const auto lettersAround = [&](int p_at) {
        for (int i = p_at - SmallestWordPart; i < p_at + SmallestWordPart; ++i)
            if (i < first || i >= first + words.size() || !p_text.at(i).isLetter())
                return false;
        return true;
    };
    for (int at = first + 1; at < first + words.size() - 1; ++at) {
        QString left, right;
        if (p_text.at(at) == ' ' && p_text.at(at - 1) != ' ') {
            // At the first space of a run, the whole run dropped.
            int next = at;
            while (p_text.at(next) == ' ')
                ++next;
            left = p_text.left(at);
            right = p_text.mid(next);
        } else if (p_text.at(at - 1).isLower() && p_text.at(at).isUpper()) {
            // Between the words of a name written as one ("LaserGate").
            left = p_text.left(at);
            right = p_text.mid(at);
        } else if (p_inWords && lettersAround(at) && StartsSyllable(p_text, at)) {
            left = p_text.left(at) + '-';
            right = p_text.mid(at);
        } else {
            continue;
        }
        const QString lines = left + '\n' + right;
        const int wider = std::max(metrics.horizontalAdvance(left), metrics.horizontalAdvance(right));
        if (wider < bestWidth && ShowsWhole(p_button, lines, p_font)) {
            bestWidth = wider;
            best = lines;
        }
    }
    return best;
}

// The text whole, else on two lines between words, else split inside a word
// behind a hyphen, always in the button's own font, the panel's: a smaller
// font beside the other texts reads as a fault and, at the machine, not at a
// glance.  A text that shows whole in none of these ways is left as it is.
void FitText(QPushButton &p_button)
{
    p_button.ensurePolished();
    // The texts keep their own spaces around them; an earlier fit's line
    // break is undone first.
    const QString text = UnwrappedText(p_button.text());
    QString shown = text;
    const QFont font = p_button.font();
    if (!ShowsWhole(p_button, text, font)) {
        for (const bool inWords : {false, true}) {
            const QString lines = TwoLinesShownWhole(p_button, text, font, inWords);
            if (!lines.isEmpty()) {
                shown = lines;
                break;
            }
        }
    }
    p_button.setText(shown);
}

template <size_t N>
void BuildBlock(CManuFrame *p_frame, CTQMainService *p_hub, const ManualButton (&p_buttons)[N],
                const BlockLayout &p_layout, const QPoint &p_origin)
{
    QPoint at = p_origin;
    int column = 0;
    for (const ManualButton &b : p_buttons) {
        const QRect geometry(at, p_layout.size);
        const QString text = b.text && *b.text ? CManuFrame::tr(b.text) : QString();
        const QIcon icon = b.image ? ImageIcon(b.image) : QIcon();
        switch (b.kind) {
        case K::Jog: {
            CAxisMotionBtn *button = MakeAxisMotionButton(b.objectName, icon, p_layout.size, p_frame, geometry);
            p_hub->RegisterAxisMotionButton(b.registryName, button, nullptr, nullptr);
            ConnectHoldCommands(button, p_hub, b.press, b.release);
            break;
        }
        case K::Toggle: {
            CManualCheckBtn *button =
                MakeManualCheckButton(b.objectName, text, QString(), "Resources/Images/Off.png",
                                      "Resources/Images/On.png", p_layout.size, p_frame, geometry);
            p_hub->RegisterManualCheckButton(b.registryName, button, nullptr, nullptr);
            ConnectHoldCommands(button, p_hub, b.press, b.release);
            break;
        }
        case K::Plain: {
            QPushButton *button = MakePushButton(b.objectName, text, QString(), icon, p_layout.size, p_frame, geometry);
            p_hub->RegisterButton(b.registryName, button, nullptr);
            ConnectHubCommand(button, p_hub, b.press);
            break;
        }
        }
        if (++column == p_layout.perRow) {
            column = 0;
            at = QPoint(p_origin.x(), at.y() + p_layout.size.height() + p_layout.rowGap);
        } else {
            at.rx() += p_layout.size.width() + *(p_layout.columnGaps.begin() + (column - 1));
        }
    }
}

} // namespace

CManuFrame::CManuFrame(CTQMainService *p_hub)
    : m_hub(p_hub)
{
    setObjectName("ManuFrame");
    QPoint cursor(10, 10);
    BuildJogButtons(cursor);
    cursor.ry() += 120;
    BuildMarkPointRow(cursor);
    cursor.ry() += 50;
    BuildIoButtons(cursor);
    cursor.ry() += 90;
    BuildParaItems(GetParaIndex(PanelStartGuid), GetParaIndex(PanelEndGuid), QRect(cursor, QSize(290, 50)),
                   QSize(200, 45));
    cursor.ry() += 60;
    BuildCmdButtons(cursor);
    cursor.ry() += 172;
    const int selectedOnly = GetParaIndex(ProcessSelectedGuid);
    BuildParaItems(selectedOnly, selectedOnly, QRect(cursor, QSize(290, 30)), QSize(200, 25));
    FitButtonTexts();
}

void CManuFrame::FitButtonTexts()
{
    for (QPushButton *button : findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->text().isEmpty())
            FitText(*button);
    }
}

// A child's new text asks its parent for a new layout; the panel has none
// and fits the texts instead (setText of an unchanged text asks nothing).
bool CManuFrame::event(QEvent *p_event)
{
    if (p_event->type() == QEvent::LayoutRequest)
        FitButtonTexts();
    return QFrame::event(p_event);
}

void CManuFrame::BuildJogButtons(const QPoint &p_origin)
{
    BuildBlock(this, m_hub, JogButtons, JogLayout, p_origin);
}

void CManuFrame::BuildMarkPointRow(const QPoint &p_origin)
{
    BuildBlock(this, m_hub, MarkPointButtons, CommandLayout, p_origin);
}

void CManuFrame::BuildIoButtons(const QPoint &p_origin)
{
    BuildBlock(this, m_hub, IoButtons, CommandLayout, p_origin);
}

void CManuFrame::BuildCmdButtons(const QPoint &p_origin)
{
    BuildBlock(this, m_hub, CmdButtons, CommandLayout, p_origin);
}

void CManuFrame::BuildOriginButtons(const QPoint &p_origin)
{
    BuildBlock(this, m_hub, OriginButtons, OriginLayout, p_origin);
}

void CManuFrame::BuildParaItems(int p_first, int p_last, const QRect &p_geometry, const QSize &p_pageMinSize)
{
    auto *page = new CParaItemWidget("AxisParaItems", this);
    page->BuildParaItems(GetManualParaTable(), p_first, p_last, 1, 1, 6, PageColumnGap, false);
    page->UpdateItems(0);
    connect(page, &CParaItemWidget::SignalItemValueChanged, this, &StoreParaValueAndSave);
    connect(page, &CParaItemWidget::SignalItemValueChanged, this, &CManuFrame::OnParaItemValueChanged);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("ParaScrollArea");
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    page->setMinimumSize(p_pageMinSize);
    scroll->setGeometry(p_geometry);
}

void CManuFrame::OnParaItemValueChanged(const CParaDataInfo *p_item, QString)
{
    if (!p_item || p_item->guid != QLatin1String(SoftLimitGuid))
        return;
    if (GetSysPara()->m_enableSoftLimit)
        m_hub->Machine().EnableSoftLimit();
    else
        m_hub->Machine().DisableSoftLimit();
}
