#pragma once

#include <QSettings>
#include <QVariant>

// Sets key to value unless it already holds it. QSettings rewrites and syncs its whole
// file for any value set, the same or not, and a start that reopens the last map with
// the window as it was would otherwise write it twice.
template <class T>
void StoreSetting(QSettings& settings, const char* key, const T& value)
{
    if (!settings.contains(key) || settings.value(key).template value<T>() != value)
        settings.setValue(key, value);
}
