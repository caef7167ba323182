// CTubeDocument's tube graph file: SaveToFile and LoadFromFile.

#include "Graph/TubeDocument.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.pb.h"
#include "Graph/TubeGraphFile.h"
#include "Tools/ReplacingFile.h"
#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeSetArrival.h"
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <google/protobuf/arena.h>
#include <QFile>
#include <Standard_Failure.hxx>

#include <set>
#include <stdexcept>

namespace {

// The shape-set text form the file carries.
constexpr int ShapeSetFormat = 2;
// The blocks of an open's message: a part's file holds megabytes.
constexpr size_t ArenaStartBlockBytes = size_t(64) << 10;
constexpr size_t ArenaMaxBlockBytes = size_t(4) << 20;

std::runtime_error FileError(const std::string &p_path, const std::string &p_what, const QString &p_reason)
{
    return std::runtime_error("The part file \"" + p_path + "\" " + p_what + ": " + p_reason.toStdString());
}

QByteArray ReadWholeFile(const std::string &p_path)
{
    QFile file(QString::fromLocal8Bit(p_path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(p_path, "cannot be opened", file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(p_path, "cannot be read", file.errorString());
    return bytes;
}

// The file's message, made on p_arena: its thousands of small messages are
// placed in a few large blocks and go with them, instead of one allocation
// and one free each.
const Vorlan::TubeDocument &ParseFile(const std::string &p_path, google::protobuf::Arena &p_arena)
{
    // Parsed where the file was read into, without a copy of its megabytes.
    const QByteArray bytes = ReadWholeFile(p_path);
    if (bytes.isEmpty())
        throw FileError(p_path, "cannot be loaded", "the file is empty.");
    auto *message = google::protobuf::Arena::CreateMessage<Vorlan::TubeDocument>(&p_arena);
    if (!message->ParseFromArray(bytes.constData(), bytes.size()))
        throw FileError(p_path, "cannot be loaded", "it is not a tube graph file.");
    return *message;
}

google::protobuf::ArenaOptions FileArenaOptions()
{
    google::protobuf::ArenaOptions options;
    options.start_block_size = ArenaStartBlockBytes;
    options.max_block_size = ArenaMaxBlockBytes;
    return options;
}

} // namespace

void CTubeDocument::SaveToFile(const std::string &p_path)
{
    // Each save fills a shape set of its own: saves from the GUI and the
    // backups written beside it never share one.
    BRepTools_ShapeSet shapeSet(Standard_True);
    shapeSet.SetFormatNb(ShapeSetFormat);
    Vorlan::TubeDocument message;
    for (const PathSegment &wire : m_wires)
        TubeEdgeToMessage(wire, message.add_wires(), shapeSet);
    message.set_bsorted(m_bSorted);
    TubeCoreToMessage(m_tube, message.mutable_attrib());
    for (const GroupPtr &group : GetContourGroups())
        ContourGroupToMessage(group, message.add_groups(), shapeSet);
    message.set_shapeset(ShapeSetToText(shapeSet));
    message.set_isnestresult(m_isNestResult);

    std::string bytes;
    if (!message.SerializeToString(&bytes))
        throw FileError(p_path, "cannot be saved", "the document is too large for the file format.");
    ReplacingFile file(QString::fromLocal8Bit(p_path.c_str()));
    if (!file.Open(false))
        throw FileError(p_path, "cannot be saved", "the file cannot be created.");
    if (file.Write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.Commit())
        throw FileError(p_path, "cannot be saved", "the file cannot be written whole; the old file is kept.");
    m_filePath = p_path;
}

void CTubeDocument::LoadFromFile(const std::string &p_path)
{
    google::protobuf::Arena arena(FileArenaOptions());
    const Vorlan::TubeDocument &message = ParseFile(p_path, arena);

    // The shape texts and the body's binary shape come from outside: the
    // reader process reads them first.  The contours are built on the shapes
    // that have come while the rest still arrive.
    ShapeSetContents shapes;
    TopoDS_Shape body;
    CShapeReaderProcess reader;
    std::unique_ptr<CShapeSetArrival> arrival;
    if (!reader.StartShapeSetRead(message.shapeset(), message.attrib().shape(), BodyCurveTexts(message.attrib()),
                                  shapes, body, arrival))
        throw FileError(p_path, "cannot be loaded", reader.ErrorText());
    if (shapes.shapes.empty() && message.attrib().shape().empty())
        throw FileError(p_path, "cannot be loaded", "the file holds no shapes.");

    // Everything is built beside the document, on a scratch document whose
    // body the contours take their profiles from; the document changes only
    // once the whole file has been read.
    CTubeDocument scratch;
    std::vector<PathSegment> wires;
    GroupList groups;
    try {
        scratch.m_tube = TubeCoreFromMessage(message.attrib(), body, shapes.curves);
        wires.reserve(size_t(message.wires_size()));
        for (const Vorlan::TubeEdge &wire : message.wires())
            wires.push_back(TubeEdgeFromMessage(wire, shapes));
        std::set<QString> guids;
        for (const Vorlan::ContourGroup &groupMessage : message.groups()) {
            GroupPtr group = ContourGroupFromMessage(groupMessage, &scratch, shapes);
            // The file keeps its groups in the order of their guids.
            const size_t known = guids.size();
            guids.insert(guids.end(), group->GetGuid());
            if (guids.size() == known)
                throw std::runtime_error("two groups have the guid " + group->GetGuid().toStdString() + ".");
            groups.push_back(group);
        }
    } catch (const Standard_Failure &failure) {
        throw FileError(p_path, "cannot be loaded", QString("the file is damaged: ") + failure.GetMessageString());
    } catch (const std::exception &failure) {
        throw FileError(p_path, "cannot be loaded", failure.what());
    }
    // The shapes no contour asked for are checked as well: a hand-back
    // that breaks off after them is refused too.
    QString reason;
    if (!arrival->Finish(reason))
        throw FileError(p_path, "cannot be loaded", reason);

    EraseAll();
    m_filePath = p_path;
    m_tube = scratch.m_tube;
    m_bSorted = message.bsorted();
    m_isNestResult = message.isnestresult();
    m_wires = std::move(wires);
    // Adding relinks the edge lists to this document's body and builds the
    // lead-in lines, made on the scratch body, again on it.
    for (const GroupPtr &group : groups)
        AddGroup(group);
}

namespace {

// Runs a throwing file operation and turns its failure into a reason.
template <class Operation>
bool ReasonOfFailure(Operation p_operation, QString &p_reason)
{
    try {
        p_operation();
        p_reason.clear();
        return true;
    } catch (const Standard_Failure &failure) {
        p_reason = QString::fromLocal8Bit(failure.GetMessageString());
    } catch (const std::exception &failure) {
        p_reason = QString::fromLocal8Bit(failure.what());
    }
    return false;
}

} // namespace

bool CTubeDocument::SaveToFile(const std::string &p_path, QString &p_reason)
{
    return ReasonOfFailure([&] { SaveToFile(p_path); }, p_reason);
}

bool CTubeDocument::LoadFromFile(const std::string &p_path, QString &p_reason)
{
    return ReasonOfFailure([&] { LoadFromFile(p_path); }, p_reason);
}
