#pragma once

#include <QString>
#include <QValidator>

// Bounds how many characters the user can type into a box, like a line
// edit's maximum length, but without cutting a longer text put into the box
// when it opens: that text stays acceptable, so it is shown whole, and any
// edit that leaves the box longer than the limit is undone.
class TTypingLimit : public QValidator {
public:
    TTypingLimit(int maxTyped, QObject* parent) : QValidator(parent), MaxTyped(maxTyped) {}

    void SetOpeningText(const QString& text) { OpeningText = text; }

    State validate(QString& input, int&) const override
    {
        return input.size() <= MaxTyped || input == OpeningText ? Acceptable : Invalid;
    }

private:
    int MaxTyped;
    QString OpeningText;
};
