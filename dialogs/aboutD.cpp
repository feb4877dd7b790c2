/*
 * Lays out a fixed-size black box with a banner picture and white text over it, centres it on the
 * primary screen when shown, and closes it on a key that carries text.
 */
#include "aboutD.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "BuiltInPicture.h"

namespace {

// The font height is set in pixels, so the text keeps its fit in the fixed pixel rectangles
// whatever the screen's DPI.
QLabel* AddWhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, int pixelHeight,
                      bool italic)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font("Arial");
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

TAboutDlg::TAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutDlg");
    setWindowTitle("About");
    setFixedSize(637, 298);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);

    // The banner is wider than the box: its right edge is cut, the strip below stays black.
    auto* banner = new QLabel(this);
    banner->setObjectName("Image1");
    // The size must be fixed before this, since rect is read here once and no layout follows
    // later.
    banner->setGeometry(rect());
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setPixmap(QPixmap::fromImage(BuiltInPicture("banner")));

    AddWhiteLabel(this, "Label1", "Gridmoor", QRect(128, 168, 395, 91), 80, true);
    AddWhiteLabel(this, "Label2", "Map Editor", QRect(216, 248, 205, 46), 40, false);
    AddWhiteLabel(this, "Label4", "v0.55", QRect(524, 228, 41, 19), 17, false);
}

void TAboutDlg::keyPressEvent(QKeyEvent* event)
{
    // Keys without text, such as Shift or the arrows, keep their usual dialog handling.
    if (event->text().isEmpty()) {
        QDialog::keyPressEvent(event);
        return;
    }
    close();
}

void TAboutDlg::showEvent(QShowEvent* event)
{
    // The base class goes first because it may place the dialog itself, which would undo the
    // centring.
    QDialog::showEvent(event);
    // Shifts the window by the gap between the two centres: with centres at x 960 and 500, a
    // window at 180 moves to 640.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}
