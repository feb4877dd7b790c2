// Starts as the editor does with a map named on the command line, settles
// the window and ends: "form" the editor's own window, "minimal" a plain
// Qt window of the same size that loads the same map and paints what of it
// shows. The benchmark times whole processes of each.

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstring>

#include "ApplicationStyle.h"
#include "Map.h"
#include "MapPictures.h"
#include "MapRender.h"
#include "SilentPrompts.h"
#include "main.h"

namespace {

// Longer than any start takes: a window not shown by then never will be.
constexpr qint64 ExposeWaitMilliseconds = 10000;

// The size the editor's window starts at.
const QSize EditorStartSize(724, 514);

class TMinimalMapWidget : public QWidget {
public:
    explicit TMinimalMapWidget(const char* fileName) : FPictures(LoadMapPictures()) { FMap.LoadFromFile(fileName); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        PaintMapArea(painter, FMap, FPictures, GridLinesOff, event->rect(), QRect());
    }

private:
    TMap FMap;
    TMapPictures FPictures;
};

// Ends the process once the window is on the screen, painted, and the events that showing
// it posted are done. The window paints as it handles the screen's first expose.
int Settle(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > ExposeWaitMilliseconds)
            return 1;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QTimer::singleShot(0, qApp, &QApplication::quit);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    QApplication application(argc, argv);
    if (std::strcmp(argv[1], "form") == 0) {
        QApplication::setStyle(new TApplicationStyle);
        TSilentPrompts prompts;
        TMainForm form(prompts);
        form.show();
        form.OpenAtStart(QString::fromLocal8Bit(argv[2]));
        return Settle(form);
    }
    QMainWindow window;
    window.setCentralWidget(new TMinimalMapWidget(argv[2]));
    window.resize(EditorStartSize);
    return Settle(window);
}
