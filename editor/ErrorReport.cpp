/*
 * Puts an exception into words and shows them through TPrompts: FailureText finds the text,
 * TopLevelErrorText finishes it and ReportUncaughtError fills the box.
 */
#include "ErrorReport.h"

#include <new>

#include "ApplicationTitle.h"
#include "Prompts.h"

QString TopLevelErrorText(const QString& message)
{
    // Character codes are compared: "Disk full" gains a stop, "Done." and "Done!" do not, as "!"
    // sorts before ".". Empty text has no last character to look at.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString FailureText(const std::exception& error)
{
    // std::bad_alloc's own text names a type, not the trouble.
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? QStringLiteral("Out of memory")
                                                                  : QString::fromLocal8Bit(error.what());
}

void ReportUncaughtError(TPrompts& prompts, QWidget* parent, const std::exception& error)
{
    prompts.Error(parent, QString::fromLatin1(ApplicationTitle), TopLevelErrorText(FailureText(error)));
}
