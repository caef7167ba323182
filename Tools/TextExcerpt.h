#pragma once

#include <QString>

// The most of an outside text (a file's entry, a name typed by hand) that a
// message quotes: a text of any length must not flood the console and the
// log with one line.
constexpr int MaxQuotedChars = 200;

// p_text, or its first MaxQuotedChars characters followed by "..." when it
// is longer; a character pair that stands for one character is never split.
inline QString TextExcerpt(const QString &p_text)
{
    if (p_text.size() <= MaxQuotedChars)
        return p_text;
    int length = MaxQuotedChars;
    if (p_text.at(length - 1).isHighSurrogate())
        --length;
    return p_text.left(length) + QStringLiteral("...");
}
