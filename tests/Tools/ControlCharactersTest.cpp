// The characters a name from outside may not hold and the log shows escaped.

#include "Tools/ControlCharacters.h"

#include <gtest/gtest.h>

// Every C0 and C1 control, DEL and the two separators are controls; their
// neighbours (the no-break space, the other punctuation around the
// separators, the direction marks) are not, so names in any script still pass.
TEST(ControlCharacters, TheControlsAreC0C1DelAndTheSeparators)
{
    const struct
    {
        ushort first;
        ushort last;
        bool control;
    } ranges[] = {
        {0x0000, 0x001F, true}, {0x0020, 0x007E, false}, {0x007F, 0x009F, true}, {0x00A0, 0x00FF, false},
        {0x2027, 0x2027, false}, {0x2028, 0x2029, true}, {0x202A, 0x202F, false}, {0xFEFF, 0xFFFD, false},
    };
    for (const auto &r : ranges)
        for (uint code = r.first; code <= r.last; ++code)
            EXPECT_EQ(IsControlCharacter(QChar(ushort(code))), r.control) << std::hex << code;
}

TEST(ControlCharacters, ATextHoldsOneWhereverItStands)
{
    EXPECT_FALSE(HoldsControlCharacter(QString()));
    EXPECT_FALSE(HoldsControlCharacter(QString::fromUtf8("Rohr ø50 – Löcher.igs")));
    EXPECT_FALSE(HoldsControlCharacter(QString::fromUcs4(U"\U0001F527.igs")));
    for (const QChar control : {QChar(0), QChar(0x85), QChar(0x2028), QChar(0x2029)}) {
        EXPECT_TRUE(HoldsControlCharacter(QString(control) + "a.igs")) << control.unicode();
        EXPECT_TRUE(HoldsControlCharacter("a" + QString(control) + ".igs")) << control.unicode();
        EXPECT_TRUE(HoldsControlCharacter("a.igs" + QString(control))) << control.unicode();
    }
}
