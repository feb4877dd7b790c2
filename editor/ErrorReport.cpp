#include "ErrorReport.h"

#include <new>

#include "ApplicationTitle.h"
#include "Prompts.h"

QString TopLevelErrorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ReportUncaughtError(TPrompts& prompts, QWidget* parent, const std::exception& error)
{
    // std::bad_alloc's own text names a type, not the trouble.
    const QString message = dynamic_cast<const std::bad_alloc*>(&error) != nullptr
                                ? QStringLiteral("Out of memory")
                                : QString::fromLocal8Bit(error.what());
    prompts.Error(parent, QString::fromLatin1(ApplicationTitle), TopLevelErrorText(message));
}
