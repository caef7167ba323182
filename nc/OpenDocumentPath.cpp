#include "nc/OpenDocumentPath.h"

#include <mutex>

namespace {

std::mutex &OpenDocumentPathMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString &OpenDocumentPathValue()
{
    static QString path;
    return path;
}

} // namespace

void SetOpenDocumentPath(const QString &p_path)
{
    std::lock_guard<std::mutex> lock(OpenDocumentPathMutex());
    OpenDocumentPathValue() = p_path;
}

QString OpenDocumentPath()
{
    std::lock_guard<std::mutex> lock(OpenDocumentPathMutex());
    return OpenDocumentPathValue();
}
