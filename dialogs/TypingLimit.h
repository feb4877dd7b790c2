#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

// Bounds how many characters the user can type into a box, like a line
// edit's maximum length, but without cutting a longer text put into the box
// when it opens: that text stays acceptable, so it is shown whole, and any
// edit that leaves the box longer than the limit is undone. Once the user
// has edited the box, the opening text is no longer special: a shortened
// text cannot grow back past the limit.
class TTypingLimit : public QValidator {
public:
    TTypingLimit(int maxTyped, QLineEdit* box) : QValidator(box), MaxTyped(maxTyped)
    {
        connect(box, &QLineEdit::textEdited, this, [this] { OpeningText.clear(); });
    }

    void SetOpeningText(const QString& text) { OpeningText = text; }

    State validate(QString& input, int&) const override
    {
        return input.size() <= MaxTyped || input == OpeningText ? Acceptable : Invalid;
    }

private:
    int MaxTyped;
    QString OpeningText;
};
