#pragma once

#include <cstdint>
#include <vector>

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TPrompts;
class TTypingLimit;

// One editable byte of an object record, shown as a labelled box that takes
// numbers from Low to High.
struct TValueRow {
    QString Name; // as in the label and the error message, e.g. "Armour"
    int Low;
    int High;
    uint8_t* Value;
};

// What a property dialog edits: its caption, the object's cell and its value
// rows from top to bottom.
struct TPropertyForm {
    enum class TFirstControl { ValueBoxes, Buttons };

    QString Caption;
    const uint8_t* X;
    const uint8_t* Y;
    std::vector<TValueRow> Rows;
    // Which group heads the tab order; the focus starts on its first control.
    TFirstControl TabStart;
};

// The modal dialog shared by the pill, base and start dialogs. It edits the
// record's bytes in place: OK stores every value row once all pass their
// check, Cancel, Escape and the close box store nothing.
class TPropertyDialog : public QDialog {
    Q_OBJECT

public:
    TPropertyDialog(TPropertyForm form, TPrompts& prompts, QWidget* parent);

    // Shows the dialog modally; true when its OK stored a value the record did not hold.
    bool EditRecord();
    bool RecordChanged() const { return Changed; }
    // For an object with partners under a symmetry: a check box above the buttons,
    // on at first, that asks to give the partners the same values.
    void OfferPartners(int count);
    bool EditPartners() const;

    QLineEdit* const edtX;
    QLineEdit* const edtY;
    QPushButton* const btnOk;
    QPushButton* const btnCancel;
    QCheckBox* const chkPartners;

protected:
    QLineEdit* ValueBox(int row) const { return ValueBoxes[row].Box; }
    void showEvent(QShowEvent* event) override;

private:
    struct TValueBox {
        QLineEdit* Box;
        TTypingLimit* Limit;
    };

    void FormShow();
    void RecordToFields();
    bool ValidateFields();
    // Only once ValidateFields has passed.
    void FieldsToRecord();
    void btnOkClick();
    int FirstFailingRow() const;
    void CentreOnScreen();

    TPropertyForm Form;
    TPrompts& Prompts;
    std::vector<TValueBox> ValueBoxes;
    bool Changed = false;
};
