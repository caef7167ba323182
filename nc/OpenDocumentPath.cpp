/*
 * Keeps one process-wide record of the open document, a path or an unsaved name, behind a single
 * mutex. Each setter replaces the whole record under the lock, so setting one of the two clears
 * the other and no reader sees a mixture.
 */
#include "nc/OpenDocumentPath.h"

#include <QFileInfo>

#include <mutex>

namespace {

struct OpenDocument
{
    QString path;
    QString unsavedName;
};

std::mutex &OpenDocumentMutex()
{
    static std::mutex mutex;
    return mutex;
}

OpenDocument &OpenDocumentValue()
{
    static OpenDocument document;
    return document;
}

} // namespace

void SetOpenDocumentPath(const QString &p_path)
{
    std::lock_guard<std::mutex> lock(OpenDocumentMutex());
    OpenDocumentValue() = {p_path, QString()};
}

QString OpenDocumentPath()
{
    std::lock_guard<std::mutex> lock(OpenDocumentMutex());
    return OpenDocumentValue().path;
}

void SetUnsavedDocumentName(const QString &p_name)
{
    std::lock_guard<std::mutex> lock(OpenDocumentMutex());
    OpenDocumentValue() = {QString(), p_name};
}

QString UnsavedDocumentName()
{
    std::lock_guard<std::mutex> lock(OpenDocumentMutex());
    return OpenDocumentValue().unsavedName;
}

QString OpenDocumentName()
{
    // Path and name are copied together under the lock; the file name is then worked out with the
    // mutex free.
    OpenDocument document;
    {
        std::lock_guard<std::mutex> lock(OpenDocumentMutex());
        document = OpenDocumentValue();
    }
    if (!document.path.isEmpty())
        return QFileInfo(document.path).fileName();
    return document.unsavedName.isEmpty() ? QStringLiteral("new file") : document.unsavedName;
}
