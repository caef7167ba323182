#pragma once

#include "Tools/LogRegistry.h"
#include "WaitFor.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>

inline QByteArray ReadBytes(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the file in one step, so that the sender thread, which may read it
// at any moment, never sees half of it.
inline void WriteBytes(const QString &p_path, const QByteArray &p_bytes)
{
    QSaveFile file(p_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << p_path.toStdString();
    file.write(p_bytes);
    ASSERT_TRUE(file.commit()) << p_path.toStdString();
}

inline std::string Local(const QString &p_text)
{
    return p_text.toLocal8Bit().toStdString();
}

using LogLock = std::lock_guard<std::recursive_mutex>;

// Every case starts with the logging library released and a folder of its own.
class LogLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BrennUtil::ReleaseAllLogs();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { BrennUtil::ReleaseAllLogs(); }

    QString Path(const QString &p_name) const { return m_dir.path() + '/' + p_name; }
    std::string Folder() const { return Local(m_dir.path()); }

    QTemporaryDir m_dir;
};
