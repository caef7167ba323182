/*
 * Keeps the recent-file list in one UI setting and turns its entries into menu texts and back.
 * Load and Store pass the setting's value through FromSetting and ToSetting, which touch no file
 * themselves; writing is in JSON, while reading falls back to the older text form. WithOpened
 * works on a copy, so a caller has to store its result for the change to last.
 */
#include "service/RecentFileList.h"

#include "params/FlatConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const char *const RecentFileList::SettingKey = "RecentOpenFileNames";

namespace {
const QString FieldSeparator = QStringLiteral("||");
const QString PathKey = QStringLiteral("path");
const QString StretchKey = QStringLiteral("stretchDirection");
const QString TubeTypeKey = QStringLiteral("tubeType");

// An element that is no object or has no path is dropped; a missing or non-numeric stretch or tube
// type reads as 0.
QList<RecentFileList::Entry> fromJson(const QJsonArray &p_array)
{
    QList<RecentFileList::Entry> entries;
    for (const QJsonValue &value : p_array) {
        const QJsonObject object = value.toObject();
        const QString path = object.value(PathKey).toString();
        if (path.isEmpty())
            continue;
        entries.append({path, object.value(StretchKey).toInt(), object.value(TubeTypeKey).toInt()});
    }
    return entries;
}

// The older text form: entries each followed by ",", so a path holding ","
// was already split when it was stored; what parses is kept.
QList<RecentFileList::Entry> fromOldText(const QString &p_text)
{
    QList<RecentFileList::Entry> entries;
    // Skipping empty parts drops the piece after the closing comma: "a.dxf||0||1," gives one part.
    for (const QString &part : p_text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        RecentFileList::Entry entry;
        if (RecentFileList::ParseEntryText(part, entry))
            entries.append(entry);
    }
    return entries;
}
} // namespace

bool RecentFileList::Entry::operator==(const Entry &p_other) const
{
    return path == p_other.path && stretchDirection == p_other.stretchDirection && tubeType == p_other.tubeType;
}

QList<RecentFileList::Entry> RecentFileList::Load()
{
    return FromSetting(ReadUIConfig(QLatin1String(SettingKey), QString()));
}

bool RecentFileList::Store(const QList<Entry> &p_entries)
{
    return WriteUIConfig(QLatin1String(SettingKey), ToSetting(p_entries));
}

QList<RecentFileList::Entry> RecentFileList::FromSetting(const QVariant &p_value)
{
    // An old list stored by the settings as a list of texts comes back as one.
    const QString text = p_value.type() == QVariant::StringList ? p_value.toStringList().join(QLatin1Char(','))
                                                                 : p_value.toString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &error);
    // An old text such as "a.dxf||0||1" is not valid JSON, so it falls through to the text form
    // below.
    if (error.error == QJsonParseError::NoError && json.isArray())
        return fromJson(json.array()).mid(0, MaxEntries);
    return fromOldText(text).mid(0, MaxEntries);
}

QString RecentFileList::ToSetting(const QList<Entry> &p_entries)
{
    QJsonArray array;
    for (const Entry &entry : p_entries)
        array.append(QJsonObject{{PathKey, entry.path}, {StretchKey, entry.stretchDirection}, {TubeTypeKey, entry.tubeType}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<RecentFileList::Entry> RecentFileList::WithOpened(QList<Entry> p_entries, const Entry &p_opened)
{
    p_entries.erase(std::remove_if(p_entries.begin(), p_entries.end(),
                                   [&](const Entry &p_entry) { return p_entry.path == p_opened.path; }),
                    p_entries.end());
    p_entries.prepend(p_opened);
    // With ten entries and a new path the list is eleven long here, and the last, oldest one goes;
    // a path already listed leaves the count as it was.
    return p_entries.mid(0, MaxEntries);
}

QString RecentFileList::EntryText(const Entry &p_entry)
{
    return QStringLiteral("%1||%2||%3").arg(p_entry.path).arg(p_entry.stretchDirection).arg(p_entry.tubeType);
}

bool RecentFileList::ParseEntryText(const QString &p_text, Entry &p_entry)
{
    // The fields are found from the end: in "a||b.dxf||1||2" the last separator precedes the 2,
    // the one before it the 1, and "a||b.dxf" is left as the path.
    const int typeAt = p_text.lastIndexOf(FieldSeparator);
    if (typeAt < 0)
        return false;
    const int stretchAt = p_text.lastIndexOf(FieldSeparator, typeAt - 1);
    // The second test refuses separators that overlap: in "|||1" they are found at 1 and 0, and 0
    // + 2 > 1. It also covers typeAt 0, where the start of -1 makes the search begin at the end
    // and find the same separator again.
    if (stretchAt < 0 || stretchAt + FieldSeparator.size() > typeAt)
        return false;
    bool stretchOk = false;
    bool typeOk = false;
    const int stretch = p_text.mid(stretchAt + FieldSeparator.size(), typeAt - stretchAt - FieldSeparator.size()).toInt(&stretchOk);
    const int type = p_text.mid(typeAt + FieldSeparator.size()).toInt(&typeOk);
    const QString path = p_text.left(stretchAt);
    if (!stretchOk || !typeOk || path.isEmpty())
        return false;
    // Written only after every check has passed, so a failed parse leaves the caller's entry as it
    // was.
    p_entry = {path, stretch, type};
    return true;
}

QStringList RecentFileList::EntryTexts(const QList<Entry> &p_entries)
{
    QStringList texts;
    for (const Entry &entry : p_entries)
        texts.append(EntryText(entry));
    return texts;
}
