// Headers that nearly every test includes; compiled once for all test
// executables, which reuse the test main's precompiled header.
#pragma once

#include "../../cmake/pch/ProgramPch.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QProcess>
#include <QtTest/QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
