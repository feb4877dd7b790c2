#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// The second press of a double click alone. QTest::mouseDClick would leave QTest
// counting the left button as held in the tests that follow.
inline void SendDoubleClick(QWidget& widget, const QPoint& point)
{
    QMouseEvent press(QEvent::MouseButtonDblClick, point, widget.mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}
