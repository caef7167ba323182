#pragma once

// Helpers of the part-preview tests: preview tasks held at their start until
// the test lets them go, and part files written by their own producers (the
// modelling library's interpreter for IGES, the program for ".tbf"), and
// what a 3D view renders.

#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "ui/PreviewTask.h"
#include "view/Graph3DWidget.h"

#include "IgesTestSupport.h"

#include <Image_AlienPixMap.hxx>
#include <V3d_View.hxx>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// While it lives, every preview task waits at its start until its file is
// released; it records which files got a task.
class HeldPreviewTasks
{
public:
    HeldPreviewTasks()
    {
        PreviewTask::SetStartHook([this](const PreveiwPara &p_key) { Hold(p_key.path); });
    }
    ~HeldPreviewTasks()
    {
        ReleaseAll();
        PreviewTask::SetStartHook(nullptr);
    }
    HeldPreviewTasks(const HeldPreviewTasks &) = delete;
    HeldPreviewTasks &operator=(const HeldPreviewTasks &) = delete;

    void Release(const QString &p_path)
    {
        QMutexLocker lock(&m_mutex);
        m_released.insert(p_path);
        m_changed.wakeAll();
    }
    void ReleaseAll()
    {
        QMutexLocker lock(&m_mutex);
        m_all = true;
        m_changed.wakeAll();
    }
    // A task of this file throws at its start instead of waiting.
    void Throw(const QString &p_path)
    {
        QMutexLocker lock(&m_mutex);
        m_throwing.insert(p_path);
    }
    QStringList Started() const
    {
        QMutexLocker lock(&m_mutex);
        return m_started;
    }
    int Passed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_passed;
    }

private:
    void Hold(const QString &p_path)
    {
        QMutexLocker lock(&m_mutex);
        m_started << p_path;
        if (m_throwing.contains(p_path))
            throw std::runtime_error("thrown by the reader");
        while (!m_all && !m_released.contains(p_path))
            m_changed.wait(&m_mutex);
        ++m_passed;
    }

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_started;
    QSet<QString> m_released;
    QSet<QString> m_throwing;
    bool m_all = false;
    int m_passed = 0;
};

// A square tube part of 300 written by the program; its path.
inline QString WrittenTbfPart(const QTemporaryDir &p_folder, const char *p_name)
{
    TubeBuilder square(300, 0, 0);
    EXPECT_TRUE(square.BuildRectTube(40, 40, 4, 2));
    CTubeDocument document;
    square.BuildDocument(&document);
    const QString path = p_folder.filePath(QString::fromLatin1(p_name));
    document.SaveToFile(QFile::encodeName(path).toStdString());
    return path;
}

// A copy of a file cut to its first half: a damaged part file.
inline QString TruncatedCopy(const QString &p_source, const QTemporaryDir &p_folder, const char *p_name)
{
    QFile source(p_source);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    return iges_test::WrittenFile(p_folder, p_name, content.left(content.size() / 2));
}

// A copy of a file under another name.
inline QString CopiedFile(const QString &p_source, const QTemporaryDir &p_folder, const char *p_name)
{
    const QString path = p_folder.filePath(QString::fromLatin1(p_name));
    EXPECT_TRUE(QFile::copy(p_source, path));
    return path;
}

// What a 3D view renders, as a picture of the view's size.
inline QImage RenderedPreview(const CGraph3DWidget &p_view)
{
    const int width = p_view.width();
    const int height = p_view.height();
    Image_AlienPixMap pixels;
    p_view.View()->ToPixMap(pixels, width, height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const Quantity_Color colour = pixels.PixelColor(col, row).GetRGB();
            image.setPixelColor(col, row, QColor::fromRgbF(colour.Red(), colour.Green(), colour.Blue()));
        }
    }
    return image;
}
