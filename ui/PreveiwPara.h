#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>

// What a part preview is made for: the file and the two Manual parameters
// that change what a preview shows ("Stretch Direction" 0 X .. 3 Auto,
// "Tube Type" 0 Normal .. 3 Special), as they were when it was asked for.
// The name is the one it travels under through queued connections.
struct PreveiwPara
{
    QString path;
    int stretchDirection = 0;
    int tubeType = 0;

    bool operator==(const PreveiwPara &p_other) const
    {
        return path == p_other.path && stretchDirection == p_other.stretchDirection &&
               tubeType == p_other.tubeType;
    }
    bool operator!=(const PreveiwPara &p_other) const { return !(*this == p_other); }
};

// The key's hash over its one-line text; a container's seed plays no part, so
// every cache hashes a key alike.
inline uint HashPreviewKey(const PreveiwPara &p_key)
{
    return qHash(p_key.path + QString("_#_#_%1").arg(p_key.stretchDirection) +
                     QString("_##_%1").arg(p_key.tubeType),
                 0);
}

inline uint qHash(const PreveiwPara &p_key, uint)
{
    return HashPreviewKey(p_key);
}

Q_DECLARE_METATYPE(PreveiwPara)
