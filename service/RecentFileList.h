#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The recent-file list of the Open menu: at most ten files, newest first, each
// with the "Stretch Direction" and "Tube Type" it was opened with.  Kept in
// the UI setting "RecentOpenFileNames" as a JSON array, so that a path holding
// "," or "||" comes back as it went in; the older text form (entries
// "path||stretch||type", each followed by ",") is still read.
class RecentFileList
{
public:
    static constexpr int MaxEntries = 10;
    static const char *const SettingKey;

    struct Entry
    {
        QString path;
        int stretchDirection = 0;
        int tubeType = 0;
        bool operator==(const Entry &p_other) const;
    };

    // The list of the UI settings (empty when none is stored).
    static QList<Entry> Load();
    // Writes the list; false (the operator told) when the file could not be written.
    static bool Store(const QList<Entry> &p_entries);

    // The stored value in either form.
    static QList<Entry> FromSetting(const QVariant &p_value);
    static QString ToSetting(const QList<Entry> &p_entries);

    // The opened file goes first; the entries of the same path (compared
    // exactly) go, and the list keeps its first ten.
    static QList<Entry> WithOpened(QList<Entry> p_entries, const Entry &p_opened);

    // The menu entry's text "path||stretch||type" and back: the two numbers
    // are the last two fields, so a path may hold "||".  A text of fewer than
    // three fields or with a field that is no number gives false.
    static QString EntryText(const Entry &p_entry);
    static bool ParseEntryText(const QString &p_text, Entry &p_entry);
    static QStringList EntryTexts(const QList<Entry> &p_entries);
};
