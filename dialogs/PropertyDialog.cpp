/*
 * Builds a fixed-size dialog from a form of value rows and copies bytes between the record and the
 * boxes. Showing the dialog fills the boxes; OK checks all rows, then stores them and closes,
 * while a failing row keeps the dialog open and the record untouched. ValueBoxes runs parallel to
 * Form.Rows, so one row number indexes both.
 */
#include "PropertyDialog.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "NumberText.h"
#include "Prompts.h"
#include "TypingLimit.h"

namespace {

constexpr int ClientWidth = 180;
constexpr int ClientHeight = 205;
constexpr int LabelX = 8;
constexpr int ValueBoxX = 120;
constexpr int FirstRowY = 56;
constexpr int RowPitch = 28;
constexpr int LabelDropY = 4; // labels sit lower than their boxes to share a baseline
constexpr int CellLabelWidth = 16; // room for "x:" or "y:" before its box
constexpr QSize BoxSize(53, 24);
constexpr QSize ButtonSize(75, 25);

void AddLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
}

QLineEdit* AddBox(QWidget* parent, const QString& name, int x, int y)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(QRect(QPoint(x, y), BoxSize));
    return box;
}

// The cell boxes only inform, so they look inert and are never focused.
QLineEdit* AddCellBox(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    QLineEdit* box = AddBox(parent, name, x + CellLabelWidth, y);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    AddLabel(parent, caption, x, y + LabelDropY);
    return box;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(QRect(QPoint(x, y), ButtonSize));
    return button;
}

std::optional<int64_t> ReadValue(const QLineEdit* box)
{
    return ParseInteger(box->text().toStdString());
}

} // namespace

// The boxes and buttons are made in the initialiser list because their pointers are const members;
// having this as parent, they are deleted with the dialog.
TPropertyDialog::TPropertyDialog(TPropertyForm form, TPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      edtX(AddCellBox(this, "edtX", "x:", 8, 8)),
      edtY(AddCellBox(this, "edtY", "y:", 104, 8)),
      btnOk(AddButton(this, "btnOk", "OK", 20, 176)),
      btnCancel(AddButton(this, "btnCancel", "Cancel", 100, 176)),
      chkPartners(new QCheckBox(this)),
      Form(std::move(form)),
      Prompts(prompts)
{
    setWindowTitle(Form.Caption);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 44, 165, 2);

    for (size_t row = 0; row < Form.Rows.size(); ++row) {
        const TValueRow& value = Form.Rows[row];
        // Row 3 starts at 56 + 28 * 3 = 140 and its box ends at 164, above the buttons at 176. A
        // fifth row would start at 168 and overlap them.
        const int y = FirstRowY + RowPitch * int(row);
        QLineEdit* box = AddBox(this, "edt" + value.Name, ValueBoxX, y);
        // The limit is the digit count of High: 255 allows three characters. It bounds only the
        // length, so 999 can still be typed and is caught by ValidateFields.
        auto* limit = new TTypingLimit(int(QString::number(value.High).size()), box);
        box->setValidator(limit);
        const QString label = QString("%1 (%2-%3):").arg(value.Name).arg(value.Low).arg(value.High);
        AddLabel(this, label, LabelX, y + LabelDropY);
        ValueBoxes.push_back({box, limit});
    }

    std::vector<QWidget*> tabOrder;
    const auto addBoxes = [&] {
        for (const TValueBox& value : ValueBoxes)
            tabOrder.push_back(value.Box);
    };
    if (Form.TabStart == TPropertyForm::TFirstControl::ValueBoxes)
        addBoxes();
    tabOrder.push_back(btnOk);
    tabOrder.push_back(btnCancel);
    if (Form.TabStart == TPropertyForm::TFirstControl::Buttons)
        addBoxes();
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    tabOrder.front()->setFocus();

    chkPartners->setObjectName("chkPartners");
    chkPartners->hide();

    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TPropertyDialog::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The result of exec is not needed: only the OK path reaches FieldsToRecord, the one place that
// sets Changed.
bool TPropertyDialog::EditRecord()
{
    exec();
    return Changed;
}

void TPropertyDialog::RecordToFields()
{
    edtX->setText(QString::number(*Form.X));
    edtY->setText(QString::number(*Form.Y));
    for (size_t row = 0; row < Form.Rows.size(); ++row) {
        const QString text = QString::number(*Form.Rows[row].Value);
        // Setting the text runs the validator, so the limit must learn the opening text first;
        // otherwise a stored value longer than the limit would count as invalid.
        ValueBoxes[row].Limit->SetOpeningText(text);
        ValueBoxes[row].Box->setText(text);
    }
}

// Gives the topmost row whose text is no integer or lies outside Low to High, both ends included,
// or -1 when all pass.
int TPropertyDialog::FirstFailingRow() const
{
    for (size_t row = 0; row < Form.Rows.size(); ++row) {
        const std::optional<int64_t> value = ReadValue(ValueBoxes[row].Box);
        if (!value || *value < Form.Rows[row].Low || *value > Form.Rows[row].High)
            return int(row);
    }
    return -1;
}

bool TPropertyDialog::ValidateFields()
{
    const int row = FirstFailingRow();
    if (row < 0)
        return true;
    const TValueRow& failing = Form.Rows[row];
    Prompts.Error(this, "Error",
                  QString("%1 must be a value between %2 and %3").arg(failing.Name).arg(failing.Low).arg(failing.High));
    ValueBoxes[row].Box->setFocus();
    return false;
}

void TPropertyDialog::FieldsToRecord()
{
    for (size_t row = 0; row < Form.Rows.size(); ++row) {
        // The optional is read unchecked because ValidateFields has just accepted the same text.
        // The cast keeps the number intact only for rows whose range lies within 0 to 255.
        const auto value = uint8_t(*ReadValue(ValueBoxes[row].Box));
        uint8_t& stored = *Form.Rows[row].Value;
        // The comparison must come before the store, and the or keeps a change found in an earlier
        // row.
        Changed = Changed || stored != value;
        stored = value;
    }
}

void TPropertyDialog::OfferPartners(int count)
{
    // The buttons move down to make room, and the check box comes before them in the tab order.
    constexpr int room = 24;
    chkPartners->setText(count == 1 ? "Edit its &partner too" : QString("Edit its %1 &partners too").arg(count));
    chkPartners->setChecked(true);
    // The check box takes the buttons' old place at 176, the buttons drop to 200 and the height
    // grows from 205 to 229. A second call would shift them all again.
    chkPartners->move(LabelX, btnOk->y());
    chkPartners->adjustSize();
    chkPartners->show();
    for (QPushButton* button : {btnOk, btnCancel})
        button->move(button->x(), button->y() + room);
    setFixedSize(ClientWidth, ClientHeight + room);
    setTabOrder(chkPartners, btnOk);
}

bool TPropertyDialog::EditPartners() const
{
    // isHidden reflects the explicit hide in the constructor, not whether the box is on screen, so
    // the answer still holds after the dialog has closed.
    return !chkPartners->isHidden() && chkPartners->isChecked();
}

void TPropertyDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, as after a minimise; refilling the boxes
    // then would discard what the user had typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TPropertyDialog::FormShow()
{
    RecordToFields();
    CentreOnScreen();
}

void TPropertyDialog::btnOkClick()
{
    if (!ValidateFields())
        return;
    FieldsToRecord();
    accept();
}

void TPropertyDialog::CentreOnScreen()
{
    const QRect area = screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
