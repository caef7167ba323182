/*
 * Converts parameter texts to values and back: numbers, pulse ratios, layer curves and the JSON of
 * PLC steps and groups. Parsing is lenient, so a caller that must tell a bad text from an empty
 * one asks ParseParaNumber or IsPLCGroupJson. Both PLC formats share the same step converters; a
 * new step field belongs in stepFromJson and stepsToJson together, or it is lost on a round trip.
 */
#include "ParaTextForms.h"

#include "params/ParaCatalogue.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

bool ParseParaNumber(const QString &p_text, double &p_value)
{
    bool ok = false;
    p_value = p_text.toDouble(&ok);
    if (ok && std::isfinite(p_value))
        return true;
    p_value = 0.0;
    return false;
}

// Zero counts as 1.0 just like an unreadable part, which keeps the division in ParsePulseRatio
// defined: "0,5" gives 1 / 5 = 0.2.
static double ratioPart(const QString &text)
{
    double value = 0.0;
    return !ParseParaNumber(text, value) || value == 0.0 ? 1.0 : value;
}

double ParsePulseRatio(const QString &p_text)
{
    // Empty parts are kept so that "5," still has two parts and gives 5 / 1 = 5.
    const QStringList parts = p_text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() == 2)
        return ratioPart(parts.at(0)) / ratioPart(parts.at(1));
    if (parts.size() == 1)
        return ratioPart(parts.at(0));
    return 1.0;
}

// Folds x into 0..100: the sign is dropped and a value above 100 keeps its remainder, so -130
// gives 30, 100 stays 100 and 200 gives 0. The 64-bit argument lets the smallest int be negated
// without overflow.
static int curveX(qint64 x)
{
    if (x < 0)
        x = -x;
    if (x > 100)
        x %= 100;
    return int(x);
}

static int curveY(int y)
{
    return std::clamp(y, 0, 100);
}

ParaCurve ParseCurveText(const QString &p_text)
{
    ParaCurve curve;
    const QStringList items = p_text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        // toInt gives 0 for a part that is no whole number, so "abc/50" becomes the point (0, 50)
        // and is not skipped.
        curve.append(std::make_pair(curveX(parts.at(0).toInt()), curveY(parts.at(1).toInt())));
    }
    // Sorting has to follow the folding, which can change the order: "130/40,20/60" gives (30,
    // 40), (20, 60) and is then sorted to (20, 60), (30, 40). Points with equal x are all kept, in
    // text order.
    std::stable_sort(curve.begin(), curve.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
                         return a.first < b.first;
                     });
    return curve;
}

static QString curveItem(int x, int y)
{
    // The pattern passes through the translator, so a translation must keep the slash and the
    // order of x and y for ParseCurveText to read the item back.
    return QCoreApplication::translate("QObject", "%1/%2").arg(x).arg(y);
}

// Coordinates lose their fraction toward zero, 12.9 becoming 12. Order and range stay as given,
// since folding, clamping and sorting happen on parsing.
QString FormatCurveText(const QList<QPointF> &p_points)
{
    QStringList items;
    for (const QPointF &point : p_points)
        items.append(curveItem(int(point.x()), int(point.y())));
    return items.join(QLatin1Char(','));
}

QString FormatCurvePairs(const ParaCurve &p_curve)
{
    QStringList items;
    for (const std::pair<int, int> &point : p_curve)
        items.append(curveItem(point.first, point.second));
    return items.join(QLatin1Char(','));
}

// A text that does not parse gives a null document, whose object() and array() are empty; the
// lenient parsers rest on this.
static QJsonDocument parseJson(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

static CPLCDataInfo stepFromJson(const QJsonObject &object)
{
    CPLCDataInfo step;
    step.ActionCmd = object.value(QLatin1String("ActionCmd")).toString();
    const QJsonArray params = object.value(QLatin1String("PLCParaDataList")).toArray();
    for (const QJsonValue &value : params) {
        const QJsonObject param = value.toObject();
        step.PLCParaDataList.append({param.value(QLatin1String("ParaID")).toString(),
                                     param.value(QLatin1String("ParaValStr")).toString()});
    }
    return step;
}

// An element that is no object still yields a step, with empty texts, so step positions match the
// array.
static QList<CPLCDataInfo> stepsFromJson(const QJsonArray &array)
{
    QList<CPLCDataInfo> steps;
    for (const QJsonValue &value : array)
        steps.append(stepFromJson(value.toObject()));
    return steps;
}

static QJsonArray stepsToJson(const QList<CPLCDataInfo> &steps)
{
    QJsonArray array;
    for (const CPLCDataInfo &step : steps) {
        QJsonArray params;
        for (const CPLCParaData &param : step.PLCParaDataList) {
            QJsonObject object;
            object.insert(QLatin1String("ParaID"), param.ParaID);
            object.insert(QLatin1String("ParaValStr"), param.ParaValStr);
            params.append(object);
        }
        QJsonObject object;
        object.insert(QLatin1String("ActionCmd"), step.ActionCmd);
        object.insert(QLatin1String("PLCParaDataList"), params);
        array.append(object);
    }
    return array;
}

QList<CPLCDataInfo> ParsePLCDataJson(const QString &p_text)
{
    const QJsonObject root = parseJson(p_text).object();
    return stepsFromJson(root.value(QLatin1String("PLCDataInfoList")).toArray());
}

QString FormatPLCDataJson(const QList<CPLCDataInfo> &p_steps)
{
    QJsonObject root;
    root.insert(QLatin1String("PLCDataInfoList"), stepsToJson(p_steps));
    return JsonObjectToText(root);
}

QList<CPLCGroupInfo> ParsePLCGroupJson(const QString &p_text)
{
    QList<CPLCGroupInfo> groups;
    const QJsonArray array = parseJson(p_text).array();
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        CPLCGroupInfo group;
        group.groupName = object.value(QLatin1String("groupName")).toString();
        // Only a JSON true counts; the number 1 or the text "true" gives false.
        group.isButton = object.value(QLatin1String("isButton")).toBool(false);
        group.dataList = stepsFromJson(object.value(QLatin1String("dataList")).toArray());
        groups.append(group);
    }
    return groups;
}

bool IsPLCGroupJson(const QString &p_text)
{
    // The document type is tested because the empty list from ParsePLCGroupJson cannot tell "[]"
    // from a broken text.
    return p_text.trimmed().isEmpty() || parseJson(p_text).isArray();
}

QString FormatPLCGroupJson(const QList<CPLCGroupInfo> &p_groups)
{
    QJsonArray array;
    for (const CPLCGroupInfo &group : p_groups) {
        QJsonObject object;
        object.insert(QLatin1String("groupName"), group.groupName);
        object.insert(QLatin1String("isButton"), group.isButton);
        object.insert(QLatin1String("dataList"), stepsToJson(group.dataList));
        array.append(object);
    }
    return JsonArrayToText(array);
}

QJsonObject JsonTextToObject(const QString &p_text)
{
    return parseJson(p_text).object();
}

QString JsonObjectToText(const QJsonObject &p_object)
{
    return QString::fromUtf8(QJsonDocument(p_object).toJson(QJsonDocument::Indented));
}

QString JsonArrayToText(const QJsonArray &p_array)
{
    return QString::fromUtf8(QJsonDocument(p_array).toJson(QJsonDocument::Indented));
}

int GetPropValueAt(const QJsonArray &p_array, int p_index)
{
    if (p_index < 0 || p_index >= p_array.size())
        return 0;
    const int propValue = p_array.at(p_index).toObject().value(QLatin1String("propValue")).toInt();
    // Shifts a number counted from 1 to one counted from 0: 3 gives 2, while 0, a negative or a
    // missing propValue gives 0.
    return std::max(propValue - 1, 0);
}

QString GetSoftVersionText()
{
    return SoftVersionNumber.toString() + QLatin1String("  (") + BuildStampText + QLatin1Char(')');
}
