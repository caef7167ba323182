#include "PreviewTestSupport.h"
#include "WaitForExposed.h"

#include "Server/CVorlanWebServer.h"
#include "Tools/SysMessenger.h"
#include "app/CTranslatorManager.h"
#include "geometry/ColorNumber.h"
#include "import/IGESTubePreviewer.h"
#include "import/IgesTubeRecognizer.h"
#include "platform/LabelFont.h"
#include "ui/CParaItemWidget.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/CRadioGroup.h"
#include "ui/PreviewController.h"
#include "ui/TBFPreviewer.h"
#include "view/Graph3DWidget.h"

#include "OnOffRowCheck.h"
#include "ProjectFolderScope.h"
#include "ScreenshotCheck.h"
#include "TextFitCheck.h"
#include "ScopedLiveParameters.h"
#include "WaitFor.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_TextLabel.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFileDialog>
#include <QAbstractItemView>
#include <QMetaMethod>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

constexpr int DialogPatience = 60000;
const QString PartFilter = "Graph files (*.tbf *.3dprj *.iges *.igs);;Tube Graph files (*.tbf);;"
                           "Project files (*.3dprj);;IGES files (*.iges *.igs)";

// The texts of the labels the view shows.
QStringList LabelTexts(const CGraph3DWidget &p_view)
{
    AIS_ListOfInteractive shown;
    p_view.Context()->DisplayedObjects(shown);
    QStringList texts;
    for (const opencascade::handle<AIS_InteractiveObject> &object : shown) {
        const auto label = opencascade::handle<AIS_TextLabel>::DownCast(object);
        if (!label.IsNull())
            texts << QString::fromUtf16(reinterpret_cast<const ushort *>(label->Text().ToExtString()),
                                        label->Text().Length());
    }
    return texts;
}

int ShownCount(const CGraph3DWidget &p_view)
{
    AIS_ListOfInteractive shown;
    p_view.Context()->DisplayedObjects(shown);
    return shown.Extent();
}

// The label texts as written, without the line breaks that fit them to the
// view, one after another.
std::string ShownText(const CGraph3DWidget &p_view)
{
    return LabelTexts(p_view).join(" | ").remove('\n').toStdString();
}

// The console lines posted while it lives.
class ConsoleLines
{
public:
    ConsoleLines()
        : m_connection(QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](CMsgInfo p_message) { lines << p_message.text; }))
    {
    }
    ~ConsoleLines() { QObject::disconnect(m_connection); }
    ConsoleLines(const ConsoleLines &) = delete;
    ConsoleLines &operator=(const ConsoleLines &) = delete;

    QStringList lines;

private:
    QMetaObject::Connection m_connection;
};

// What the open of an IGES part as a normal tube shows the operator: the
// description of the part it opens, or the reason it gives on the console.
struct OpenVerdict
{
    bool opened = false;
    QString shown;
};

OpenVerdict OpenOf(const QString &p_path, int p_direction)
{
    CTubeDocument document;
    ConsoleLines console;
    OpenVerdict verdict;
    verdict.opened = IgesTubeRecognizer().OpenIgesTube(p_path, p_direction, 0, &document);
    verdict.shown = verdict.opened ? document.GetTubeCore().Description() : console.lines.join('\n');
    return verdict;
}

int PixelsOfColour(const QImage &p_image, const Quantity_Color &p_colour)
{
    const QColor wanted = QColor::fromRgbF(p_colour.Red(), p_colour.Green(), p_colour.Blue());
    int count = 0;
    for (int row = 0; row < p_image.height(); ++row) {
        for (int col = 0; col < p_image.width(); ++col) {
            const QColor pixel = p_image.pixelColor(col, row);
            count += qAbs(pixel.red() - wanted.red()) + qAbs(pixel.green() - wanted.green()) +
                         qAbs(pixel.blue() - wanted.blue()) < 60;
        }
    }
    return count;
}

class PreviewFileDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        GetSysPara()->m_stretchDirection = 3;
        GetSysPara()->m_profileTubeType = 0;
        GetSysPara()->m_showRawGraph = false;
        igs = CopiedFile(iges_test::PartPath("round_z"), folder, "Round.IGS");
        tbf = WrittenTbfPart(folder, "square.tbf");
        damagedIgs = TruncatedCopy(igs, folder, "damaged.igs");
        damagedTbf = TruncatedCopy(tbf, folder, "damaged.tbf");
        dialog = std::make_unique<CPreviewFileDlg>(PartFilter, "LastOpenIgesDir", nullptr);
    }
    // Lets the held tasks end and handles their deliveries.
    void Settle()
    {
        tasks.ReleaseAll();
        ASSERT_TRUE(WaitFor([&] { return PreviewController::Instance().TaskCount() == 0; }, DialogPatience));
        QCoreApplication::processEvents();
    }
    PreveiwPara Key(const QString &p_path) const { return PreveiwPara{p_path, 3, 0}; }

    ScopedLiveParameters live;
    QTemporaryDir folder;
    QString igs, tbf, damagedIgs, damagedTbf;
    HeldPreviewTasks tasks;
    std::unique_ptr<CPreviewFileDlg> dialog;
};

} // namespace

// An uncached file shows "Loading..." until its previewer arrives; then the
// part, kept, so that coming back shows it at once without a task.
TEST_F(PreviewFileDialog, LoadsOnceThenShowsFromTheCache)
{
    for (const QString &path : {igs, tbf}) {
        dialog->RequestPreview(path);
        EXPECT_EQ(LabelTexts(*dialog->Preview()), QStringList{"Loading..."}) << path.toStdString();
        Settle();
        ASSERT_TRUE(dialog->Cache().Contains(Key(path)));
        EXPECT_FALSE(dialog->Cache().Value(Key(path)).isNull());
        EXPECT_FALSE(LabelTexts(*dialog->Preview()).contains("Loading..."));
        EXPECT_GT(ShownCount(*dialog->Preview()), 1);
    }
    EXPECT_FALSE(dialog->Cache().Value(Key(igs)).dynamicCast<IGESTubePreviewer>().isNull());
    EXPECT_FALSE(dialog->Cache().Value(Key(tbf)).dynamicCast<TBFPreviewer>().isNull());

    const int started = tasks.Started().size();
    dialog->RequestPreview(igs);
    EXPECT_EQ(PreviewController::Instance().TaskCount(), 0);
    EXPECT_EQ(tasks.Started().size(), started);
    EXPECT_FALSE(LabelTexts(*dialog->Preview()).contains("Loading..."));
    EXPECT_GT(ShownCount(*dialog->Preview()), 1);

    // Another "Tube Type" is another key: loaded again.
    GetSysPara()->m_profileTubeType = 3;
    dialog->RequestPreview(igs);
    EXPECT_EQ(LabelTexts(*dialog->Preview()), QStringList{"Loading..."});
    Settle();
    EXPECT_EQ(dialog->Cache().Size(), 3u);
}

// A file without a preview shows "Fault File!", cached too; a damaged IGES
// file shows why the open refuses it, cached too; a damaged ".tbf" is an
// empty tube; a part turned about its axis is an empty IGES preview.
TEST_F(PreviewFileDialog, DamagedFilesAndFilesWithoutAPreview)
{
    const QString project = iges_test::WrittenFile(folder, "job.3dprj", "{}");
    dialog->RequestPreview(project);
    Settle();
    EXPECT_EQ(LabelTexts(*dialog->Preview()), QStringList{"Fault File!"});
    ASSERT_TRUE(dialog->Cache().Contains(Key(project)));
    EXPECT_TRUE(dialog->Cache().Value(Key(project)).isNull());
    const OpenVerdict damagedOpen = OpenOf(damagedIgs, 3);
    ASSERT_FALSE(damagedOpen.opened);
    dialog->RequestPreview(damagedIgs);
    Settle();
    EXPECT_EQ(ShownText(*dialog->Preview()), damagedOpen.shown.toStdString());
    ASSERT_TRUE(dialog->Cache().Contains(Key(damagedIgs)));
    // Both come back at once from the cache.
    const struct
    {
        QString path;
        QString text;
    } cached[] = {{project, "Fault File!"}, {damagedIgs, damagedOpen.shown}};
    for (const auto &c : cached) {
        const int started = tasks.Started().size();
        dialog->RequestPreview(c.path);
        EXPECT_EQ(ShownText(*dialog->Preview()), c.text.toStdString()) << c.path.toStdString();
        EXPECT_EQ(tasks.Started().size(), started) << c.path.toStdString();
    }

    dialog->RequestPreview(damagedTbf);
    Settle();
    EXPECT_FALSE(dialog->Cache().Value(Key(damagedTbf)).dynamicCast<TBFPreviewer>().isNull());
    EXPECT_FALSE(LabelTexts(*dialog->Preview()).contains("Fault File!"));

    GetSysPara()->m_profileTubeType = 2;
    dialog->RequestPreview(damagedIgs);
    Settle();
    EXPECT_FALSE(dialog->Cache().Value(PreveiwPara{damagedIgs, 3, 2}).isNull());
    EXPECT_FALSE(LabelTexts(*dialog->Preview()).contains("Fault File!"));
}

// Every IGES part of the tests' script, previewed with the settings the open
// gets: the part the open shows (its description and edges), or the reason
// the open gives for refusing it, alone.
TEST_F(PreviewFileDialog, ShowsThePartTheOpenShowsOrTheReasonItRefusesIt)
{
    const struct
    {
        const char *part;
        int direction;
        bool opens;
    } parts[] = {
        {"round_z", 3, true},
        {"round_z", 1, false}, // read across its axis
        {"rect_turned30", 3, true},
        {"obround_y", 3, true},
        {"angle_l", 3, true},
        {"channel_u", 3, true},
        {"beam_h", 3, true},
        {"bar_x", 3, true},
        {"holed_crosscut", 3, true},
        {"square_slot", 3, true},
        {"shaft_z", 3, true},
        {"wire_only", 3, false},
        {"wide_short", 1, true},
        {"micrometre_tube", 3, false},
        {"bare_side_face", 3, false},
        {"bare_trimmed_surface", 3, false},
        {"spring", 3, false},
        {"bored_slab", 1, false},
        {"solid_bar_brep", 3, true},
        {"solid_cylinder_splines", 3, true},
        {"four_face_cylinder", 1, true},
        {"gap_bar_0005", 3, true},
        {"gap_bar_003", 3, true},
        {"gap_bar_003_inch", 3, true},
        {"lean_bar_003", 3, true},
        {"gap_bar_01", 3, false},
        {"gap_bar_003_fine", 3, false},
    };
    for (const auto &part : parts) {
        SCOPED_TRACE(testing::Message() << part.part << " direction " << part.direction);
        const QString path = iges_test::PartPath(QString::fromLatin1(part.part));
        const OpenVerdict open = OpenOf(path, part.direction);
        EXPECT_EQ(open.opened, part.opens) << open.shown.toStdString();
        GetSysPara()->m_stretchDirection = part.direction;
        dialog->RequestPreview(path);
        Settle();
        EXPECT_EQ(ShownText(*dialog->Preview()), open.shown.toStdString());
        if (open.opened)
            EXPECT_GT(ShownCount(*dialog->Preview()), 2);
        else
            EXPECT_EQ(ShownCount(*dialog->Preview()), 1);
    }
}

// The reason a part is refused names its file by the whole path; in every
// language it reads whole in the preview, on as many lines as it takes.
TEST_F(PreviewFileDialog, ARefusalsReasonReadsWholeInThePreview)
{
    const QString bare = CopiedFile(iges_test::PartPath("bare_side_face"), folder,
                                    "skin of a round tube without its wall.igs");
    const OpenVerdict open = OpenOf(bare, 3);
    ASSERT_FALSE(open.opened);
    QFont labelFont(QString::fromUtf8(LabelFontName()));
    labelFont.setPixelSize(16);
    const QFontMetrics metrics(labelFont);
    for (const int language : {1, 0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        QTranslator translator;
        if (language != 1) {
            ASSERT_TRUE(translator.load(CTranslatorManager::TranslationFile(language), PELMORA_APP_DIR "/Resources/Lang"));
            QCoreApplication::installTranslator(&translator);
        }
        const QString reason = OpenOf(bare, 3).shown;
        CPreviewFileDlg shown(PartFilter, "LastOpenIgesDir", nullptr);
        shown.show();
        ASSERT_TRUE(WaitForExposed(&shown));
        shown.RequestPreview(bare);
        Settle();
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(ShownText(*shown.Preview()), reason.toStdString());
        const QStringList lines = LabelTexts(*shown.Preview()).front().split('\n');
        EXPECT_GE(lines.size(), 2);
        // The label starts 5 pixels in from the view's left side.
        const int room = shown.Preview()->width() - 2 * 5;
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), room) << line.toStdString();
        const QImage picture = RenderedPreview(*shown.Preview());
        const Quantity_Color fault = ColorFromNumber(412);
        std::vector<int> rows;
        for (int row = 0; row < picture.height(); ++row)
            if (PixelsOfColour(picture.copy(0, row, picture.width(), 1), fault) > 0)
                rows.push_back(row);
        ASSERT_FALSE(rows.empty());
        // Nothing of it runs past the view's top or its right side, and its
        // lines stand one below the other.
        EXPECT_GT(rows.front(), 0);
        EXPECT_GE(rows.back() - rows.front(), 16 * (lines.size() - 1));
        EXPECT_EQ(PixelsOfColour(picture.copy(picture.width() - 4, 0, 4, picture.height()), fault), 0);
    }
}

// Folders, vanished files and files the dialog does not offer are not read,
// and the preview keeps what it shows.
TEST_F(PreviewFileDialog, IgnoresWhatIsNoOfferedFile)
{
    dialog->RequestPreview(tbf);
    Settle();
    const int shown = ShownCount(*dialog->Preview());
    const QString notes = iges_test::WrittenFile(folder, "notes.txt", "text");
    const QString drawing = iges_test::WrittenFile(folder, "plan.dxf", "0\nEOF\n");
    for (const QString &path : {folder.path(), folder.filePath("gone.igs"), QString(), notes, drawing}) {
        dialog->RequestPreview(path);
        EXPECT_EQ(PreviewController::Instance().TaskCount(), 0) << path.toStdString();
        EXPECT_FALSE(LabelTexts(*dialog->Preview()).contains("Loading...")) << path.toStdString();
        EXPECT_EQ(ShownCount(*dialog->Preview()), shown) << path.toStdString();
    }
    EXPECT_EQ(dialog->Cache().Size(), 1u);
}

// The remote interface's requests are answered for files in its project
// folder only.
TEST_F(PreviewFileDialog, RemoteRequestsStayInTheProjectFolder)
{
    ProjectFolderScope projects;
    const QString inside = CopiedFile(tbf, folder, "unused.tbf");
    const QString remote = projects.Path() + "/job/part.tbf";
    ASSERT_TRUE(QDir().mkpath(projects.Path() + "/job"));
    ASSERT_TRUE(QFile::copy(tbf, remote));
    emit CVorlanWebServer::instance()->SignalPrj4UIPreview(inside);
    QCoreApplication::processEvents();
    EXPECT_EQ(PreviewController::Instance().TaskCount(), 0);
    emit CVorlanWebServer::instance()->SignalPrj4UIPreview(remote);
    QCoreApplication::processEvents();
    Settle();
    EXPECT_TRUE(dialog->Cache().Contains(Key(remote)));
    EXPECT_FALSE(dialog->Cache().Contains(Key(inside)));
}

// Never more than eleven previews: a twelfth drops the one stored first.
TEST_F(PreviewFileDialog, CacheKeepsElevenDroppingTheEarliest)
{
    for (int i = 0; i < 12; ++i)
        dialog->SlotUpdatePreviewer(nullptr, PreveiwPara{QString("part%1.igs").arg(i), 3, 0});
    ASSERT_EQ(dialog->Cache().Size(), 11u);
    EXPECT_EQ(dialog->Cache().Keys().front().path, "part1.igs");
    EXPECT_EQ(dialog->Cache().Keys().back().path, "part11.igs");
    // A key stored already keeps its place and its previewer.
    dialog->SlotUpdatePreviewer(QSharedPointer<ITubePreviewer>(new IGESTubePreviewer), PreveiwPara{"part5.igs", 3, 0});
    EXPECT_EQ(dialog->Cache().Size(), 11u);
    EXPECT_TRUE(dialog->Cache().Value(PreveiwPara{"part5.igs", 3, 0}).isNull());
}

// A dialog closed while its task runs gets nothing afterwards; the controller
// ends and deletes the task, and a later dialog receives its own previews.
TEST_F(PreviewFileDialog, ClosedDialogGetsNothing)
{
    dialog->RequestPreview(tbf);
    ASSERT_TRUE(WaitFor([&] { return tasks.Started().size() == 1; }, DialogPatience));
    dialog.reset();
    PreviewController &controller = PreviewController::Instance();
    // Nothing is left to disconnect: the dialog took its connection along.
    EXPECT_FALSE(QObject::disconnect(&controller, &PreviewController::SignalLoaded, nullptr, nullptr));
    Settle();

    CPreviewFileDlg later(PartFilter, "LastOpenIgesDir", nullptr);
    EXPECT_EQ(later.Cache().Size(), 0u);
    later.RequestPreview(igs);
    Settle();
    EXPECT_TRUE(later.Cache().Contains(Key(igs)));
}

// Building a second dialog takes the deliveries away from the first.
TEST_F(PreviewFileDialog, NewestDialogReceivesThePreviews)
{
    CPreviewFileDlg newer(PartFilter, "LastOpenIgesDir", nullptr);
    newer.RequestPreview(tbf);
    Settle();
    EXPECT_TRUE(newer.Cache().Contains(Key(tbf)));
    EXPECT_EQ(dialog->Cache().Size(), 0u);
    EXPECT_EQ(newer.ParaPage()->objectName(), "FileDlgParaItems");
    EXPECT_EQ(newer.ParaPage()->ItemCount(), 3);
}

// What the operator sees of an IGES part and of a ".tbf" part: the part's
// edges and its description, as in the reference pictures.
TEST_F(PreviewFileDialog, PreviewsLookAsTheReferences)
{
    dialog->show();
    ASSERT_TRUE(WaitForExposed(dialog.get()));
    const struct
    {
        QString path;
        const char *reference;
    } cases[] = {{igs, "preview_iges_round_tube"}, {tbf, "preview_tbf_square_tube"}};
    for (const auto &c : cases) {
        dialog->RequestPreview(c.path);
        Settle();
        const QImage picture = RenderedPreview(*dialog->Preview());
        // The description label, white, in the upper left corner.
        EXPECT_GT(PixelsOfColour(picture.copy(0, 0, 300, 40), ColorFromNumber(516)), 30) << c.reference;
        EXPECT_TRUE(MatchesReferencePicture(picture,
                                            QStringLiteral(PELMORA_TEST_DATA_DIR "/ui/") + c.reference + ".png",
                                            c.reference, {24, 0.02}));
    }
}

// The open dialog as the operator sees it, in each language and with both
// style sheets: every text of its parameter page and of its file chooser's
// controls fits, nothing lies on anything else, and its parts get the room
// their layouts ask for.
TEST_F(PreviewFileDialog, ItsPageAndControlsFitTheirTexts)
{
    for (const int language : {1, 0, 2, 3}) {
        QTranslator translator;
        if (language != 1) {
            ASSERT_TRUE(translator.load(CTranslatorManager::TranslationFile(language), PELMORA_APP_DIR "/Resources/Lang"));
            QCoreApplication::installTranslator(&translator);
        }
        const QFont font = QApplication::font();
        CTranslatorManager::UseLanguageFont(language);
        for (const char *sheet : {"White", "Black"}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << sheet);
            QFile file(QStringLiteral(PELMORA_SOURCE_DIR "/Resources/QSS/Vorlan-") + sheet + ".qss");
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
            CPreviewFileDlg shown(PartFilter, "LastOpenIgesDir", nullptr);
            shown.show();
            ASSERT_TRUE(WaitForExposed(&shown));
            // The file list's entries and the folder's path are elided on purpose.
            QList<const QWidget *> elided = {shown.findChild<QComboBox *>("lookInCombo")};
            for (const QAbstractItemView *view : shown.findChildren<QAbstractItemView *>())
                elided << view;
            QStringList findings = TextFitFindings(shown, elided);
            const QList<const QWidget *> parts = {shown.ParaPage(), shown.Preview(), shown.findChild<QFileDialog *>()};
            for (const QWidget *part : parts) {
                const QSize least = part->minimumSizeHint().expandedTo(part->minimumSize());
                if (part->width() < least.width() || part->height() < least.height())
                    findings << QString("%1 has %2x%3, needs %4x%5")
                                    .arg(part->metaObject()->className())
                                    .arg(part->width())
                                    .arg(part->height())
                                    .arg(least.width())
                                    .arg(least.height());
            }
            EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        }
        qApp->setStyleSheet(QString());
        QApplication::setFont(font);
        QCoreApplication::removeTranslator(&translator);
    }
}

// In either look, the page's rows of choices show radio buttons whose rings
// the operator sees, reads chosen or not and clicks to store the choice.
TEST_F(PreviewFileDialog, ChoiceRowsShowRadioButtonsThatAreSeenReadAndClickedInEitherLook)
{
    const struct
    {
        const char *key;
        int CSysPara::*value;
    } rows[] = {{"Stretch Direction", &CSysPara::m_stretchDirection}, {"Tube Type", &CSysPara::m_profileTubeType}};
    dialog->show();
    ASSERT_TRUE(WaitForExposed(dialog.get()));
    for (const char *sheet : {"Vorlan-Black.qss", "Vorlan-White.qss"}) {
        SCOPED_TRACE(sheet);
        ScopedLook look(sheet);
        ASSERT_TRUE(look.Loaded());
        for (const auto &row : rows) {
            auto *group = dialog->ParaPage()->findChild<CRadioGroup *>(row.key);
            ASSERT_NE(group, nullptr) << row.key;
            ExpectRadiosSeenReadAndClicked(*group, [&row] { return GetSysPara()->*row.value; });
        }
    }
    Settle();
}
