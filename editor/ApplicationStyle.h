#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that the menu bar's overflow button
// gets its picture only when it is first drawn. The style reads that picture from files as
// the menu bar is made, and the first picture read loads every image format plugin there
// is, while the button shows only on a window too narrow for the menus.
class TApplicationStyle : public QProxyStyle {
public:
    // base: the style to draw with; by default the platform's, or the one the command
    // line or the environment names.
    explicit TApplicationStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
