#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

// Every message box, file dialog and beep goes through here, so tests can
// answer them and count beeps. The program uses TDesktopPrompts.
class TPrompts {
public:
    enum class TAnswer { Yes, No, Cancel };

    struct TFileDialogSettings {
        QStringList Filters;   // Qt form, e.g. "Bolo Map File (*.map)"
        QString DefaultSuffix; // added when the typed name has none
        QString FileName;      // name offered in the dialog
        QString Folder;        // where the dialog starts; empty: the working folder
        bool MustExist = false;
        bool ConfirmOverwrite = false;
    };

    struct TFileChoice {
        QString Path;
        int FilterIndex = 0; // index into Filters of the filter chosen
    };

    virtual ~TPrompts() = default;

    // Title "Confirm", question icon, Yes/No/Cancel with Yes the default;
    // Escape or closing the box answers Cancel.
    virtual TAnswer Confirm(QWidget* parent, const QString& text) = 0;
    // Error icon and an OK button.
    virtual void Error(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual std::optional<TFileChoice> OpenFile(QWidget* parent, const TFileDialogSettings& settings) = 0;
    virtual std::optional<TFileChoice> SaveFile(QWidget* parent, const TFileDialogSettings& settings) = 0;
    // An existing folder, the dialog starting in folder. Prompts that are never asked
    // for one choose none.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& folder);
    virtual void Beep() = 0;
};

inline std::optional<QString> TPrompts::ChooseFolder(QWidget*, const QString&)
{
    return std::nullopt;
}
