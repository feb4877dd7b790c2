// Prints the MIME type of each file named on the command line, one to a line,
// as a Qt program on the desktop sees it.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QMimeDatabase mimeTypes;
    QTextStream out(stdout);
    for (const QString& file : QCoreApplication::arguments().mid(1))
        out << mimeTypes.mimeTypeForFile(file).name() << '\n';
    return 0;
}
