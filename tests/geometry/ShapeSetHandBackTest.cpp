// The hand-back of a shape set as a stream of records: the bytes and the
// positions the binary readers note survive any record size, a stream cut
// at a record boundary is refused rather than read as garbage, and a
// hand-back read as it arrives gives what the texts read into.

#include "geometry/RecordInputBuffer.h"
#include "geometry/RecordOutputBuffer.h"
#include "geometry/ShapeReaderRecords.h"
#include "geometry/ShapeReadingThread.h"
#include "geometry/ShapeSetArrival.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/ShapeSetHandBack.h"
#include "geometry/ShapeSetHandBackReader.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "ShapeSetFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <sstream>
#include <stdexcept>

namespace {

// The records a writer sent, the end record last.
struct SentRecords
{
    std::vector<std::string> records;

    CRecordOutputBuffer::Sink Sink()
    {
        return [this](const char *p_bytes, size_t p_size) {
            std::vector<std::string> split;
            EXPECT_TRUE(SplitRecords(p_bytes, p_size, split));
            records.insert(records.end(), split.begin(), split.end());
            return true;
        };
    }
};

// Gives the records one by one; after the last it gives p_after: the end
// record (true) or a broken stream (false).
CRecordInputBuffer::Source Replay(const std::vector<std::string> &p_records, bool p_after = true)
{
    auto next = std::make_shared<size_t>(0);
    return [p_records, next, p_after](std::string &p_record) {
        if (*next >= p_records.size()) {
            p_record.clear();
            return p_after;
        }
        p_record = p_records[(*next)++];
        return true;
    };
}

// The records up to p_count, as a stream that then ends.
std::vector<std::string> CutAfter(const std::vector<std::string> &p_records, size_t p_count)
{
    return std::vector<std::string>(p_records.begin(), p_records.begin() + std::ptrdiff_t(p_count));
}

// Bytes of every value, written in pieces of several sizes.
std::string Payload()
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(char(i * 31 + i / 256));
    return bytes;
}

const size_t PieceSizes[] = {1, 5, 1000, 40000};

const std::vector<std::string> &HandBackCurveTexts()
{
    static const std::vector<std::string> texts = {"2 0 0 1 0 -0 1 20\n", "1 0 100 1 0\n"};
    return texts;
}

std::string BoxBytes()
{
    return ShapeToBytes(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
}

// The 10 x 20 x 30 box: a solid of 6 faces, 12 edges and 8 vertices.
void ExpectTheBox(const TopoDS_Shape &p_body)
{
    ASSERT_FALSE(p_body.IsNull());
    EXPECT_EQ(p_body.ShapeType(), TopAbs_SOLID);
    for (const auto &count : {std::make_pair(TopAbs_FACE, 6), std::make_pair(TopAbs_EDGE, 12),
                              std::make_pair(TopAbs_VERTEX, 8)}) {
        TopTools_IndexedMapOfShape shapes;
        TopExp::MapShapes(p_body, count.first, shapes);
        EXPECT_EQ(shapes.Extent(), count.second) << int(count.first);
    }
    Bnd_Box box;
    BRepBndLib::Add(p_body, box);
    EXPECT_TRUE(box.CornerMax().IsEqual(gp_Pnt(10, 20, 30), 1e-6));
    EXPECT_TRUE(box.CornerMin().IsEqual(gp_Pnt(0, 0, 0), 1e-6));
}

// The tube's hand-back with a body and curves, in records of p_recordBytes.
std::vector<std::string> TubeHandBackRecords(size_t p_recordBytes)
{
    const std::string body = BoxBytes();
    CShapeSetHandBack handBack(TubeShapeSetText(), &body, HandBackCurveTexts());
    SentRecords sent;
    CRecordOutputBuffer buffer(sent.Sink(), p_recordBytes);
    std::ostream stream(&buffer);
    handBack.Write(stream);
    EXPECT_TRUE(buffer.Finish());
    return sent.records;
}

// Takes the hand-back the records carry; false when it is refused.
bool TakeFromRecords(const std::vector<std::string> &p_records, bool p_after, ShapeSetContents &p_contents,
                     TopoDS_Shape &p_body, std::string &p_reason)
{
    CRecordInputBuffer arriving(Replay(p_records, p_after));
    std::istream stream(&arriving);
    return TakeShapeSetHandBack(stream, p_contents, &p_body, p_reason) && arriving.AtEnd();
}

} // namespace

// The bytes come back whole at every record size, and the position the
// writer reports at each piece is the one the reader reports there.
TEST(RecordStreams, BytesAndPositionsSurviveEveryRecordSize)
{
    const std::string payload = Payload();
    for (size_t recordBytes : {size_t(1), size_t(7), size_t(4096), CRecordOutputBuffer::DefaultRecordBytes}) {
        SCOPED_TRACE(recordBytes);
        SentRecords sent;
        std::vector<std::streamoff> written;
        {
            CRecordOutputBuffer buffer(sent.Sink(), recordBytes);
            std::ostream stream(&buffer);
            size_t at = 0;
            for (size_t piece = 0; at < payload.size(); ++piece) {
                written.push_back(std::streamoff(stream.tellp()));
                const size_t size = std::min(PieceSizes[piece % 4], payload.size() - at);
                stream.write(payload.data() + at, std::streamsize(size));
                at += size;
            }
            ASSERT_TRUE(stream.good());
            ASSERT_TRUE(buffer.Finish());
        }
        ASSERT_FALSE(sent.records.empty());
        EXPECT_TRUE(sent.records.back().empty());
        for (size_t i = 0; i + 1 < sent.records.size(); ++i)
            EXPECT_LE(sent.records[i].size(), recordBytes);

        CRecordInputBuffer arriving(Replay(sent.records));
        std::istream stream(&arriving);
        std::string read;
        for (size_t piece = 0; read.size() < payload.size(); ++piece) {
            ASSERT_EQ(std::streamoff(stream.tellg()), written[piece]) << piece;
            std::string bytes(std::min(PieceSizes[piece % 4], payload.size() - read.size()), '\0');
            stream.read(&bytes[0], std::streamsize(bytes.size()));
            read += bytes;
        }
        EXPECT_EQ(read, payload);
        // Where it stands it may be told to stand; anywhere else it cannot go.
        EXPECT_TRUE(stream.seekg(std::streampos(std::streamoff(payload.size()))));
        EXPECT_TRUE(arriving.AtEnd());
        EXPECT_FALSE(stream.seekg(std::streampos(0)));
    }
}

// Cut after any record, or broken off there, the stream throws when read
// past its last byte; whole, it reads to its end record, and bytes after
// the data leave it not at its end.
TEST(RecordStreams, AStreamCutAtARecordBoundaryThrowsInsteadOfEnding)
{
    const std::string payload = Payload().substr(0, 5000);
    SentRecords sent;
    CRecordOutputBuffer buffer(sent.Sink(), 1000);
    std::ostream out(&buffer);
    out.write(payload.data(), std::streamsize(payload.size()));
    ASSERT_TRUE(buffer.Finish());
    const std::vector<std::string> data = CutAfter(sent.records, sent.records.size() - 1);
    ASSERT_EQ(data.size(), 5u);

    for (bool brokenOff : {false, true}) {
        for (size_t cut = 0; cut < data.size(); ++cut) {
            SCOPED_TRACE(std::to_string(cut) + (brokenOff ? " broken off" : " ended"));
            CRecordInputBuffer arriving(Replay(CutAfter(data, cut), !brokenOff));
            std::istream stream(&arriving);
            stream.exceptions(std::ios::badbit);
            std::string read(payload.size(), '\0');
            EXPECT_THROW(stream.read(&read[0], std::streamsize(read.size())), std::runtime_error);
        }
    }
    CRecordInputBuffer whole(Replay(data));
    std::istream stream(&whole);
    std::string read(payload.size(), '\0');
    ASSERT_TRUE(stream.read(&read[0], std::streamsize(read.size())));
    EXPECT_EQ(read, payload);
    EXPECT_TRUE(whole.AtEnd());

    std::vector<std::string> longer = data;
    longer.push_back("more");
    CRecordInputBuffer followed(Replay(longer));
    std::istream followedStream(&followed);
    ASSERT_TRUE(followedStream.read(&read[0], std::streamsize(read.size())));
    EXPECT_FALSE(followed.AtEnd());
}

// Read as it arrives, in small records or in one piece, the hand-back gives
// the shapes, locations, curves and body the texts read into here.
TEST(ShapeSetHandBack, AStreamedHandBackGivesWhatTheTextsReadInto)
{
    const std::string text = TubeShapeSetText();
    BRepTools_ShapeSet inProcess(Standard_True);
    const std::vector<TopoDS_Shape> theirs = ReadInProcess(text, inProcess);
    ASSERT_GT(theirs.size(), 40u);

    for (size_t recordBytes : {size_t(4096), CRecordOutputBuffer::DefaultRecordBytes, size_t(1) << 24}) {
        SCOPED_TRACE(recordBytes);
        ShapeSetContents contents;
        TopoDS_Shape body;
        std::string reason;
        ASSERT_TRUE(TakeFromRecords(TubeHandBackRecords(recordBytes), true, contents, body, reason)) << reason;
        ASSERT_EQ(contents.shapes.size(), theirs.size());
        for (size_t i = 0; i < theirs.size(); ++i) {
            EXPECT_EQ(contents.shapes[i].ShapeType(), theirs[i].ShapeType()) << i;
            EXPECT_EQ(contents.shapes[i].Orientation(), theirs[i].Orientation()) << i;
        }
        EXPECT_EQ(ShapesText(contents.shapes), ShapesText(theirs));
        ASSERT_EQ(contents.locations.size(), 1u);
        EXPECT_TRUE(contents.locations[0].Transformation().TranslationPart().IsEqual(
            inProcess.Locations().Location(1).Transformation().TranslationPart(), 0.0));
        ASSERT_EQ(contents.curves.size(), HandBackCurveTexts().size());
        for (size_t i = 0; i < contents.curves.size(); ++i)
            EXPECT_EQ(Curve2dToText(contents.curves[i]), Curve2dToText(TextToCurve2d(HandBackCurveTexts()[i])));
        ExpectTheBox(body);
    }
}

// A hand-back cut after any of its records, or broken off there, is
// refused, and so is one with bytes after its end or with a damaged head.
TEST(ShapeSetHandBack, AHandBackCutAtEveryRecordBoundaryIsRefused)
{
    const std::vector<std::string> sent = TubeHandBackRecords(1024);
    const std::vector<std::string> data = CutAfter(sent, sent.size() - 1);
    ASSERT_GT(data.size(), 16u);
    for (bool brokenOff : {false, true}) {
        for (size_t cut = 0; cut < data.size(); ++cut) {
            ShapeSetContents contents;
            TopoDS_Shape body;
            std::string reason;
            EXPECT_FALSE(TakeFromRecords(CutAfter(data, cut), !brokenOff, contents, body, reason))
                << cut << (brokenOff ? " broken off" : " ended");
        }
    }

    struct Damage
    {
        const char *name;
        std::function<void(std::vector<std::string> &)> apply;
    };
    const Damage damages[] = {
        {"bytes after the end", [](auto &p_records) { p_records.push_back("x"); }},
        {"start mark", [](auto &p_records) { p_records[0][0] = char(p_records[0][0] ^ 0x40); }},
        {"no body", [](auto &p_records) { p_records[0][12] = 0; }},
        {"end mark", [](auto &p_records) { p_records.back().back() = char(p_records.back().back() ^ 0x01); }},
    };
    for (const Damage &damage : damages) {
        std::vector<std::string> damaged = data;
        damage.apply(damaged);
        ShapeSetContents contents;
        TopoDS_Shape body;
        std::string reason;
        EXPECT_FALSE(TakeFromRecords(damaged, true, contents, body, reason)) << damage.name;
    }
    ShapeSetContents contents;
    TopoDS_Shape body;
    std::string reason;
    EXPECT_TRUE(TakeFromRecords(data, true, contents, body, reason)) << reason;
}

namespace {

// The records as the source of an arrival, breaking off with p_reason
// after the last one when p_reason is given.
CShapeSetArrival::Source ArrivalSource(const std::vector<std::string> &p_records, const QString &p_reason = QString())
{
    CRecordInputBuffer::Source replay = Replay(p_records, p_reason.isEmpty());
    return [replay, p_reason](std::string &p_record, QString &p_error) {
        if (replay(p_record))
            return true;
        p_error = p_reason;
        return false;
    };
}

} // namespace

// Asked for in any order, each shape is there once it has come, the same
// as a whole read gives; the reader is kept only once the stream was read
// to its end.
TEST(ShapeSetArrival, ShapesAskedForInAnyOrderAreThoseOfTheWholeRead)
{
    const std::vector<std::string> records = TubeHandBackRecords(1024);
    ShapeSetContents whole;
    TopoDS_Shape wholeBody;
    std::string reason;
    ASSERT_TRUE(TakeFromRecords(records, true, whole, wholeBody, reason)) << reason;

    int kept = 0;
    ShapeSetContents contents;
    TopoDS_Shape body;
    CShapeSetArrival arrival(ArrivalSource(records), [&] { ++kept; });
    QString error;
    ASSERT_TRUE(arrival.Begin(contents, &body, 100000, error)) << error.toStdString();
    ASSERT_EQ(contents.shapes.size(), whole.shapes.size());
    EXPECT_EQ(contents.arrival, &arrival);
    ExpectTheBox(body);
    EXPECT_EQ(contents.curves.size(), HandBackCurveTexts().size());
    EXPECT_EQ(contents.locations.size(), whole.locations.size());
    std::vector<TopoDS_Shape> asked;
    for (size_t number : {contents.shapes.size(), size_t(1), contents.shapes.size() / 2})
        asked.push_back(ArrivedShape(contents, number));
    EXPECT_TRUE(arrival.Finish(error)) << error.toStdString();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(ShapesText(contents.shapes), ShapesText(whole.shapes));
    EXPECT_TRUE(asked[0].IsSame(contents.shapes.back()));
    EXPECT_TRUE(asked[1].IsSame(contents.shapes.front()));
}

// A stream cut after any record, or broken off there, fails the head or
// the shape asked for and the end, with the source's reason when it broke
// off; the reader is never kept.  A head that claims more shapes than the
// text could hold is refused.
TEST(ShapeSetArrival, AStreamCutAnywhereBreaksTheArrivalWithItsReason)
{
    const std::vector<std::string> sent = TubeHandBackRecords(1024);
    const std::vector<std::string> data = CutAfter(sent, sent.size() - 1);
    const QString gone = "The shape reader crashed on the data.";
    size_t firstShapesCame = 0;
    for (const QString &brokenOff : {QString(), gone}) {
        for (size_t cut = 0; cut < data.size(); ++cut) {
            SCOPED_TRACE(std::to_string(cut) + " " + brokenOff.toStdString());
            int kept = 0;
            ShapeSetContents contents;
            TopoDS_Shape body;
            QString error;
            CShapeSetArrival arrival(ArrivalSource(CutAfter(data, cut), brokenOff), [&] { ++kept; });
            if (arrival.Begin(contents, &body, 100000, error)) {
                // A shape that came is given although the stream broke off
                // before the shapes a waiting caller waits for with it.
                try {
                    EXPECT_FALSE(ArrivedShape(contents, 1).IsNull());
                    ++firstShapesCame;
                } catch (const CShapeSetArrival::Broken &) {
                }
                try {
                    ArrivedShape(contents, contents.shapes.size());
                    ADD_FAILURE() << "the last shape came";
                } catch (const CShapeSetArrival::Broken &broken) {
                    error = broken.what();
                }
                QString finished;
                EXPECT_FALSE(arrival.Finish(finished));
                EXPECT_EQ(finished, error);
            }
            EXPECT_EQ(kept, 0);
            const QString expected = brokenOff.isEmpty() ? "The shape reader's answer cannot be read: " : gone;
            EXPECT_TRUE(error.startsWith(expected)) << error.toStdString();
        }
    }
    EXPECT_GT(firstShapesCame, 0u);
    ShapeSetContents contents;
    TopoDS_Shape body;
    QString error;
    CShapeSetArrival tooMany(ArrivalSource(sent), [] {});
    EXPECT_FALSE(tooMany.Begin(contents, &body, 10, error));
    EXPECT_TRUE(error.contains("more shapes than")) << error.toStdString();
}

// The reads of every open run on one thread, kept from the first on, one
// after the other in the order they were posted.
TEST(ShapeReadingThread, ReadsRunOnOneKeptThreadInTheOrderPosted)
{
    std::mutex mutex;
    std::vector<std::pair<int, std::thread::id>> ran;
    const auto postRound = [&](int p_first) {
        std::promise<void> last;
        std::future<void> done = last.get_future();
        for (int i = p_first; i < p_first + 3; ++i)
            CShapeReadingThread::Post([&, i] {
                std::lock_guard<std::mutex> lock(mutex);
                ran.emplace_back(i, std::this_thread::get_id());
            });
        CShapeReadingThread::Post([&] { last.set_value(); });
        done.wait();
    };
    postRound(0);
    postRound(3);
    ASSERT_EQ(ran.size(), 6u);
    for (size_t i = 0; i < ran.size(); ++i) {
        EXPECT_EQ(ran[i].first, int(i));
        EXPECT_EQ(ran[i].second, ran[0].second);
    }
    EXPECT_NE(ran[0].second, std::this_thread::get_id());
}
