// Reading, writing and orienting IGES parts; written files are read back by
// the modelling library's own interpreter (igesbrep, checkshape).

#include "IgesTestSupport.h"

#include "Tools/SysMessenger.h"
#include "import/IgesShapeExchange.h"
#include "ShapeMeasures.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>

#include <QFile>
#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using iges_test::PartPath;

namespace {

int FaceCount(const TopoDS_Shape &p_shape)
{
    int count = 0;
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next())
        ++count;
    return count;
}

TEST(IgesExchange, TextThatIsNotIgesGivesNoShapeAndTheNextReadWorks)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.igs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("This is a shopping list, not a part.\nbread\nmilk\n");
    file.close();
    QString error;
    EXPECT_TRUE(readIgesShape(path, &error).IsNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(readIgesShape(folder.filePath(QStringLiteral("missing.igs"))).IsNull());
    EXPECT_EQ(FaceCount(readIgesShape(PartPath(QStringLiteral("round_z")))), 4);
}

TEST(IgesExchange, NonAsciiPathsAreReadAndWrittenAndTheWriteReadsBackValid)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("Röhre 管.igs"));
    ASSERT_TRUE(QFile::copy(PartPath(QStringLiteral("round_z")), source));
    const TopoDS_Shape shape = readIgesShape(source);
    ASSERT_EQ(FaceCount(shape), 4);

    const QString written = folder.filePath(QStringLiteral("Kopie_é.igs"));
    EXPECT_TRUE(writeIgesShape(written, shape));
    const QString report = iges_test::ReadBackAndCheck(written);
    EXPECT_TRUE(report.contains(QStringLiteral("This shape seems to be valid"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("FACE +: 4")))) << report.toStdString();
    EXPECT_EQ(FaceCount(readIgesShape(written)), 4);
}

TEST(IgesExchange, FailedWriteIsReportedToTheOperator)
{
    QTemporaryDir folder;
    QStringList messages;
    const QMetaObject::Connection connection = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
        [&messages](CMsgInfo p_message) { messages << p_message.text; });
    const QString path = folder.filePath(QStringLiteral("no such folder/part.igs"));
    EXPECT_FALSE(writeIgesShape(path, readIgesShape(PartPath(QStringLiteral("round_z")))));
    QObject::disconnect(connection);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(path)) << messages.front().toStdString();
}

TEST(IgesExchange, OrientingPutsTheTubeOnYFromZeroCentred)
{
    struct Case
    {
        const char *part;
        int direction;
        double length;
        double sizeX;
        double sizeZ;
    } cases[] = {
        {"bar_x", 0, 300, 40, 40},   // along X
        {"round_z", 2, 300, 100, 100}, // along Z
        {"round_z", 1, 100, 100, 300}, // only moved
        {"round_z", 7, 100, 100, 300}, // like 1
    };
    for (const Case &c : cases) {
        const Bnd_Box box =
            ExactBox(OrientImportedShape(readIgesShape(PartPath(c.part)), c.direction));
        EXPECT_NEAR(box.CornerMin().Y(), 0, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().Y(), c.length, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMin().X(), -c.sizeX / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().X(), c.sizeX / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMin().Z(), -c.sizeZ / 2, 1e-3) << c.part << c.direction;
        EXPECT_NEAR(box.CornerMax().Z(), c.sizeZ / 2, 1e-3) << c.part << c.direction;
    }
}

} // namespace
