#include "ErrorReport.h"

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
    prompts.Error(parent, QString::fromLatin1(ApplicationTitle), TopLevelErrorText(QString::fromLocal8Bit(error.what())));
}
