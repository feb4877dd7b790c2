#include <QApplication>
#include <QIcon>

#include "ApplicationTitle.h"
#include "DesktopPrompts.h"
#include "main.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setWindowIcon(QIcon(":/pictures/emblem.png"));

    TDesktopPrompts prompts;
    TMainForm mainForm(prompts);
    mainForm.show();
    return QApplication::exec();
}
