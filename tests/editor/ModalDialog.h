#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>

// Runs act on the modal dialog that the next command puts up, from inside the
// dialog's own event loop. Nothing happens when no dialog is up by then.
inline void WhenDialogIsUp(QObject* context, const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, context, [act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            act(*dialog);
    });
}
