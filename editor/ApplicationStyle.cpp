/*
 * Defers the lookup of the two tool bar overflow icons until the icon engine asks for a picture,
 * and passes other standard icons straight on to the base style.
 */
#include "ApplicationStyle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "DeferredIconEngine.h"

TApplicationStyle::TApplicationStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    // A request with an option is answered at once, since the deferred lookup passes none.
    if (option || (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Made later, by this style if it is still the application's, else by the one that is.
    return QIcon(new TDeferredIconEngine([base = QPointer<const QStyle>(baseStyle()), standardIcon,
                                          asker = QPointer<const QWidget>(widget)] {
        // The guarded pointer is null once the base style is destroyed.
        const QStyle* style = base ? base.data() : QApplication::style();
        return style->standardIcon(standardIcon, nullptr, asker.data());
    }));
}
