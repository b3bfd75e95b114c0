#pragma once

#include <QDialog>

class Interaction;
class QLabel;
class QLineEdit;
class QPushButton;

// The prompt for an imported theme's name: a small borderless window with a
// text box and an "OK" button, and no way to cancel. It lives for the whole
// run, so the text box keeps the last name typed between imports.
class TfrmImportar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportar(Interaction &interaction, QWidget *parent = nullptr);

    // The name given, upper-cased as the file's lines are; empty from each
    // opening until "OK" accepts a name.
    const QString &importedname() const { return m_importedname; }

    void FormActivate();
    void BitBtn1Click();

    // Escape does not close the prompt: a name is required.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Interaction &m_interaction;
    QString m_importedname;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};
