#include "GraphLoadDlg.h"

#include <QLabel>
#include <QVBoxLayout>

GraphLoadDlg::GraphLoadDlg(QString p_text) : QDialog(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout;
    auto *label = new QLabel(p_text);
    label->setObjectName("GraphLoadLabel");
    layout->addWidget(label);
    setLayout(layout);
    setFixedSize(600, 100);
    connect(this, &GraphLoadDlg::SignalCloseDlg, this, &QDialog::accept);
}
