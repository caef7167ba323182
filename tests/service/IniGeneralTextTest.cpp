// The text of a file written whole reads back through the settings store as
// the values it was made from: every digit of a number, texts with commas,
// quotes, backslashes, a leading "@", characters beyond ASCII, and nothing.

#include "service/IniGeneralText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Puts a table of keys and values through a full round trip: one map, the bytes IniGeneralText
// makes of it, a temporary file, then QSettings, with the stored type of each value choosing how
// it is compared.
struct IniCase
{
    const char *key;
    QVariant value;
};

} // namespace

TEST(IniGeneralText, TheSettingsStoreReadsBackEveryValue)
{
    const IniCase cases[] = {
        {"Index", 1134},
        {"Negative", -7},
        {"Large", qlonglong(1) << 40},
        {"Y", 12345.678},
        {"Tiny", -1.2345678901234567e-7},
        {"Huge", 1.7976931348623157e308},
        {"Infinite", std::numeric_limits<double>::infinity()},
        {"List", QStringLiteral("4,0.5,0.25||9,1,2")},
        {"Empty", QString()},
        {"Escapes", QStringLiteral("a \"quoted\" back\\slash; = #")},
        {"Typed", QStringLiteral("@Variant(x)")},
        {"Spaces", QStringLiteral("  both ends  ")},
        {"Beyond", QString::fromUtf8("Rohr \xc3\xa9 \xe2\x82\xac")},
    };
    // A map keeps one value per key, so a key repeated in the table would make the count check
    // below fail.
    QVariantMap values;
    for (const IniCase &entry : cases)
        values.insert(entry.key, entry.value);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("State.ini");
    {
        // The inner block closes the file, flushing its buffer, before QSettings opens the same
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(IniGeneralText(values));
    }
    QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.status(), QSettings::NoError);
    EXPECT_EQ(read.allKeys().size(), int(std::size(cases)));
    for (const IniCase &entry : cases) {
        SCOPED_TRACE(entry.key);
        const QVariant back = read.value(entry.key);
        if (entry.value.userType() == QMetaType::QString) {
            // An unquoted comma makes QSettings return a string list, as "4,0.5,0.25||9,1,2"
            // would, so the type is checked as well as the text.
            EXPECT_EQ(back.userType(), QMetaType::QString);
            EXPECT_EQ(back.toString(), entry.value.toString());
        }
        else {
            bool isNumber = false;
            // Compared exactly, without a tolerance, so one lost digit in -1.2345678901234567e-7
            // fails.
            EXPECT_EQ(back.toDouble(&isNumber), entry.value.toDouble());
            EXPECT_TRUE(isNumber);
            // Doubles are left out because text such as "12345.678" does not parse as an integer
            // and gives 0, while the double itself rounds to 12346.
            if (entry.value.userType() != QMetaType::Double) {
                EXPECT_EQ(back.toLongLong(), entry.value.toLongLong());
            }
        }
    }
}
