#pragma once

#include <exception>

#include <QString>

class QWidget;
class TPrompts;

// What the failure says to the user; running out of memory says so.
QString FailureText(const std::exception& error);

// The failure's message with a full stop added when its last character sorts after ".".
QString TopLevelErrorText(const QString& message);

// The report of a failure that no command caught, running out of memory
// included: a box titled with the application title. The command has stopped;
// the program goes on.
void ReportUncaughtError(TPrompts& prompts, QWidget* parent, const std::exception& error);
