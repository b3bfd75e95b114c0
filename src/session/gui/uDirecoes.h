#pragma once

#include "engine/DirectionSet.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

// The free choice of the directions words may run in: a check box for each
// of the eight, named in Portuguese, with "OK" and "Cancelar". The window
// loads the set in force before showing it and reads the boxes back after
// "OK"; an empty choice is the session's to refuse.
class TfrmDirecoes : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDirecoes(QWidget *parent = nullptr);

    void setDirections(DirectionSet directions);
    DirectionSet directions() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Indexed by the direction's ordinal.
    std::array<QCheckBox *, DirectionCount> m_boxes{};
    QPushButton *bOK = nullptr;
    QPushButton *bCancelar = nullptr;
};
