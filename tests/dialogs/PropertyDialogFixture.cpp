/*
 * Supplies the property dialog tests with prompts that never block, raw record bytes to compare
 * with, and helpers that show a dialog and work its controls. A test sets up Records, calls Show,
 * then types and clicks through Box, TypeAndPressOk and PressOk, which all use the dialog shown
 * last.
 */
#include "PropertyDialogFixture.h"

#include <cstring>

#include <QPushButton>
#include <QTest>

#include "baseD.h"
#include "pillD.h"
#include "startD.h"

TPrompts::TAnswer TFakePrompts::Confirm(QWidget*, const QString& text)
{
    // Marks the test as failed but lets it run on, with the answer of a user who backs out.
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return TAnswer::Cancel;
}

void TFakePrompts::Error(QWidget* parent, const QString& title, const QString& text)
{
    Errors.push_back({parent, title, text});
}

std::optional<TPrompts::TFileChoice> TFakePrompts::OpenFile(QWidget*, const TFileDialogSettings&)
{
    ADD_FAILURE() << "unexpected open dialog";
    return std::nullopt;
}

std::optional<TPrompts::TFileChoice> TFakePrompts::SaveFile(QWidget*, const TFileDialogSettings&)
{
    ADD_FAILURE() << "unexpected save dialog";
    return std::nullopt;
}

namespace {

// Copies the record as it lies in memory, so the bytes come in the order of its fields. Suits only
// trivially copyable records.
template <class TRecord>
std::vector<uint8_t> RecordBytes(const TRecord& record)
{
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

} // namespace

std::vector<uint8_t> TRecords::Bytes(TObjectKind kind) const
{
    switch (kind) {
    case TObjectKind::Pill:
        return RecordBytes(Pill);
    case TObjectKind::Base:
        return RecordBytes(Base);
    case TObjectKind::Start:
        return RecordBytes(Start);
    }
    return {};
}

// A second call destroys the dialog before it, so references and boxes taken from that one must no
// longer be used.
TPropertyDialog& PropertyDialogTest::Show(TObjectKind kind)
{
    switch (kind) {
    case TObjectKind::Pill:
        Dialog = std::make_unique<TPillDlg>(Records.Pill, Prompts);
        break;
    case TObjectKind::Base:
        Dialog = std::make_unique<TBaseDlg>(Records.Base, Prompts);
        break;
    case TObjectKind::Start:
        Dialog = std::make_unique<TStartDlg>(Records.Start, Prompts);
        break;
    }
    Dialog->show();
    return *Dialog;
}

// Needs a dialog from Show. An unknown name fails the test without ending it and gives null.
QLineEdit* PropertyDialogTest::Box(const char* name) const
{
    auto* box = Dialog->findChild<QLineEdit*>(name);
    EXPECT_NE(box, nullptr) << name;
    return box;
}

void PropertyDialogTest::TypeAndPressOk(const char* box, const QString& text)
{
    // The box opens with the record's value, which would otherwise stay in front of the typed
    // text.
    Box(box)->clear();
    QTest::keyClicks(Box(box), text);
    PressOk();
}

void PropertyDialogTest::PressOk()
{
    QTest::mouseClick(Dialog->btnOk, Qt::LeftButton);
}
