#pragma once

#include "PLCDataInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>
#include <utility>

// Text forms of structured parameter values.  Malformed texts never fail: a
// pulse ratio falls back to 1.0 per part, a curve item of the wrong shape is
// skipped and a JSON text that does not parse gives an empty list.

// A curve of a process layer: (x, y) pairs with 0 <= y <= 100, sorted by x.
using ParaCurve = QVector<std::pair<int, int>>;

// The number of a parameter text.  False, giving 0, for a text that is not a
// finite number: Qt's parser takes "nan", "inf" and overflowing texts such as
// "1e400", which no parameter may hold.
bool ParseParaNumber(const QString &p_text, double &p_value);

// "a, b": a pulses per b units; gives a / b.
double ParsePulseRatio(const QString &p_text);

// "x/y" items joined by ",".
ParaCurve ParseCurveText(const QString &p_text);
QString FormatCurveText(const QList<QPointF> &p_points);
QString FormatCurvePairs(const ParaCurve &p_curve);

// {"PLCDataInfoList": [{"ActionCmd": ..., "PLCParaDataList": [{"ParaID": ..., "ParaValStr":
// ...}]}]}
QList<CPLCDataInfo> ParsePLCDataJson(const QString &p_text);
QString FormatPLCDataJson(const QList<CPLCDataInfo> &p_steps);

// [{"groupName": ..., "isButton": ..., "dataList": [steps]}]
QList<CPLCGroupInfo> ParsePLCGroupJson(const QString &p_text);
// Whether p_text holds custom PLC groups: blank, or a JSON array.  Any other
// text parses as no group at all.
bool IsPLCGroupJson(const QString &p_text);
QString FormatPLCGroupJson(const QList<CPLCGroupInfo> &p_groups);

QJsonObject JsonTextToObject(const QString &p_text);
QString JsonObjectToText(const QJsonObject &p_object);
QString JsonArrayToText(const QJsonArray &p_array);

// The int "propValue" of every object of the array, less one and at least 0,
// taken at p_index; 0 when p_index lies outside the array.
int GetPropValueAt(const QJsonArray &p_array, int p_index);

// The program's version, two blanks and the build stamp in parentheses.
QString GetSoftVersionText();
