#pragma once

#include <QString>
#include <QStringList>

// The maps last opened or saved, the latest first, each once, kept in the settings as
// soon as the list changes.
class TRecentFiles {
public:
    static constexpr int Limit = 10;

    TRecentFiles();

    const QStringList& Files() const { return FFiles; }
    // Puts path first; the oldest beyond the limit drops off.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    // The newest Limit files.
    void KeepLimit();
    void Store() const;

    QStringList FFiles;
};
