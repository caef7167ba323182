#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// Every picture the part dialogs show (the part library's buttons and part
// pages, the new part wizard's profiles and size pages, the railing) is an
// installation file that loads.
TEST(PartPicturesTest, EveryNamedPictureLoads)
{
    QStringList names = {"NewCircle", "NewRect", "NewObround", "NewLShape", "NewUShape", "NewHShape",
                         "LTubeSize", "UTubeSize", "HTubeSize", "StairRailing"};
    for (const QString kind : {"Circle", "Rect"}) {
        for (const QString style : {"Flat", "TwinOblique", "SingleCurve", "TwinCurve", "CircleHole", "RectHole",
                                    "RhombusHole"})
            names << kind + style;
        for (const QString style : {"Flat", "SingleOblique", "TwinOblique", "SingleCurve", "TwinCurve",
                                    "CircleHole", "RectHole", "RhombusHole", "VGroove"})
            names << kind + style + "Expand";
    }
    EXPECT_EQ(names.size(), 10 + 14 + 18);
    for (const QString &name : names) {
        const QImage picture(QStringLiteral(PELMORA_SOURCE_DIR "/Resources/Images/") + name + ".png");
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GE(picture.width(), 100) << name.toStdString();
    }
}
