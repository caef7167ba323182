// Headers that nearly every source of the program includes; compiled once.
#pragma once

#include "ArvolaPch.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
