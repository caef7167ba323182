// The most of an outside text a message quotes.

#include "Tools/TextExcerpt.h"

#include <gtest/gtest.h>

TEST(TextExcerpt, ALongTextIsCutAfterTheLimitAndMarked)
{
    const QString limit(MaxQuotedChars, QLatin1Char('a'));
    EXPECT_EQ(TextExcerpt(QString()), QString());
    EXPECT_EQ(TextExcerpt(limit), limit);
    EXPECT_EQ(TextExcerpt(limit + "b"), limit + "...");
    EXPECT_EQ(TextExcerpt(QString(500000, QLatin1Char('9'))), QString(MaxQuotedChars, QLatin1Char('9')) + "...");
}

// A character outside the basic plane takes two units; one that would be cut
// in half is left out whole.
TEST(TextExcerpt, ACharacterOfTwoUnitsIsNeverCutInHalf)
{
    const QString wide = QString::fromUcs4(U"\U0001F527");
    ASSERT_EQ(wide.size(), 2);
    const QString before(MaxQuotedChars - 1, QLatin1Char('a'));
    EXPECT_EQ(TextExcerpt(before + wide + "z"), before + "...");
    const QString shorter(MaxQuotedChars - 2, QLatin1Char('a'));
    EXPECT_EQ(TextExcerpt(shorter + wide + "z"), shorter + wide + "...");
}
