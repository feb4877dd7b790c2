#include <cstdio>

#include <QApplication>
#include <QIcon>

#include "ApplicationStyle.h"
#include "ApplicationTitle.h"
#include "BuiltInPicture.h"
#include "CommandLine.h"
#include "DesktopPrompts.h"
#include "main.h"

int main(int argc, char** argv)
{
    TCommandLine commandLine;
    {
        // Help, version and wrong usage are answered without a display, so
        // the arguments are read before the GUI application connects to one.
        const QCoreApplication reading(argc, argv);
        commandLine = ParseCommandLine(QCoreApplication::arguments());
    }
    if (commandLine.ExitStatus) {
        std::fputs(commandLine.Output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.Errors.toLocal8Bit().constData(), stderr);
        return *commandLine.ExitStatus;
    }

    QApplication application(argc, argv);
    QApplication::setStyle(new TApplicationStyle);
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(ApplicationTitle);
    // Where the settings are kept: ~/.config/gridmoor/Gridmoor.conf on Linux desktops.
    QApplication::setOrganizationName("gridmoor");
    QApplication::setWindowIcon(BuiltInIcon("emblem"));
    // Lets a Wayland compositor match the window to its installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(GRIDMOOR_APP_ID);

    TDesktopPrompts prompts;
    TMainForm mainForm(prompts);
    mainForm.show();
    if (!commandLine.FileName.isEmpty())
        mainForm.OpenAtStart(commandLine.FileName);
    return QApplication::exec();
}
