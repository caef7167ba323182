#include "ui/PageLabels.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

const char *const DegreeKey = "Bevel.Max Angle(°)"; // UTF-8, as in the translation sources

// Knows one key with a "°", by its UTF-8 bytes, as a ".qm" file does.
class DegreeTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *p_context, const char *p_source, const char *, int) const override
    {
        if (QByteArray(p_context) == "QObject" && QByteArray(p_source) == DegreeKey)
            return QStringLiteral("坡口.最大角度(°)");
        return QString();
    }
};

// The locale's 8-bit encoding set to one that is not UTF-8, for as long as it lives.
class LocaleEncoding
{
public:
    explicit LocaleEncoding(const char *p_name) : m_previous(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(p_name));
    }
    ~LocaleEncoding() { QTextCodec::setCodecForLocale(m_previous); }

private:
    QTextCodec *m_previous;
};

} // namespace

TEST(TranslatedPageText, FindsAKeyWithADegreeSignUnderEveryLocaleEncoding)
{
    DegreeTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (const char *encoding : {"UTF-8", "ISO-8859-1", "GB18030", "KOI8-R"}) {
        LocaleEncoding locale(encoding);
        EXPECT_EQ(TranslatedPageText(QString::fromUtf8(DegreeKey)).toStdString(), "坡口.最大角度(°)")
            << encoding;
    }
    QCoreApplication::removeTranslator(&translator);
}
