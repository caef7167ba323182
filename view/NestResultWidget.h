#pragma once

#include <QWidget>

class NestFrame;
class QLabel;
class QPixmap;

// One row of the nest panel's result list: result `index` of the engine's
// list with its name, tube and thumbnail, and the button that loads it for
// cutting.
class NestResultWidget : public QWidget
{
    Q_OBJECT

public:
    NestResultWidget(int p_index, NestFrame *p_frame);

    void SetName(const QString &p_name);
    void SetInfo(const QString &p_info);
    void SetShortCut(const QPixmap &p_picture);

private slots:
    void OnProcessClicked();

private:
    int index;
    NestFrame *frame;
    QLabel *nameLabel;
    QLabel *infoLabel;
    QLabel *shortCutLabel;
};
