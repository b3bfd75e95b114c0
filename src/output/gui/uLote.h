#pragma once

#include "output/BatchSettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

// The batch window: how many boards, their size (fixed or random) and their
// most words (fixed or random). It lives for the whole run, so its controls
// keep their state between openings. Its "Gerar" writes the settings and
// closes; closing it any other way leaves the settings as they were.
// "Num só ficheiro" puts the whole batch into one file (off at start).
class TfrmLote : public QDialog
{
    Q_OBJECT
public:
    TfrmLote(BatchSettings &settings, QWidget *parent = nullptr);

    void FormActivate();
    void rTamTabClick(int index);
    void ckTamTabClick();
    void ckNumPaAleatClick();
    void BitBtn1Click();

    int lastsizeindex() const { return m_lastsizeindex; }

    // Escape or the close box: the settings go back to what they were when
    // the window opened, so nothing picked here takes effect.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static void clearSelection(QButtonGroup *group);

    BatchSettings &m_settings;
    BatchSettings m_atOpening; // restored when the window is closed without "Gerar"
    int m_lastsizeindex = 0;
    QButtonGroup *rNumeroT = nullptr;
    QButtonGroup *rTamTab = nullptr;
    QSpinBox *nMaxP = nullptr;
    QCheckBox *ckNumPaAleat = nullptr;
    QCheckBox *ckTamTab = nullptr;
    QCheckBox *ckUmFicheiro = nullptr;
};
