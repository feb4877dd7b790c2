#pragma once

#include <QDialog>

// The About box: the banner and the program's name and version on black.
// Any key that types a character closes it.
class TAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
