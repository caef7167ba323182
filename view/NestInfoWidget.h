#pragma once

#include <QWidget>

class CustomSpinBox;
class NestFrame;
class QCheckBox;
class QLabel;
class QPixmap;
class QToolButton;
class QVBoxLayout;

// One row of the nest panel's part list: entity `index` of the engine's list
// with its selection, name, tube, thumbnail and the copies nested and wanted.
// Its controls change the entity in place; an index the list no longer
// holds (changed without a refresh) makes them do nothing.
class NestInfoWidget : public QWidget
{
    Q_OBJECT

public:
    NestInfoWidget(int p_index, NestFrame *p_frame);

    void SetSelected(bool p_selected);
    void SetName(const QString &p_name);
    void SetInfo(const QString &p_info);
    void SetShortCut(const QPixmap &p_picture);
    void SetUseCount(int p_count);
    void SetPlanCount(int p_count);

    QCheckBox *SelectCheckBox() const { return selectCheckBox; }
    CustomSpinBox *PlanCountSpinBox() const { return planCountSpinBox; }

private slots:
    void OnSelectChanged();
    void OnPlanCountChanged(int p_value);
    void OnProcessClicked();

private:
    bool IsCurrent() const;

    int index;
    NestFrame *frame;
    QCheckBox *selectCheckBox;
    QLabel *nameLabel;
    QLabel *infoLabel;
    QLabel *shortCutLabel;
    CustomSpinBox *useCountSpinBox;
    CustomSpinBox *planCountSpinBox;
};

// The second line of a row: the tube's description and the button that
// loads the row's document for cutting (returned for the row to connect).
QToolButton *AddInfoRow(QVBoxLayout *p_layout, QWidget *p_row, QLabel *&p_infoLabel);
// The thumbnail of a row: the picture fitted into 280 x 100.
void ShowRowShortCut(QLabel *p_label, const QPixmap &p_picture);
