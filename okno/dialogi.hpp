// Message boxes and file dialogs: the one seam through which the window and
// the application-wide error report talk to the user. The program uses the
// Qt dialogs (TDialogiQt); tests record the messages and choose the files.
#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace trevana {

// Settings of a save or open dialog.
struct TUstawieniaDialogu {
    bool Zapis = true;    // save dialog (asks before replacing), else open dialog (file must exist)
    QString Tytul;        // title
    QString Nazwa;        // suggested file name
    QString Katalog;      // the folder it opens in; empty: the working folder
    QString Rozszerzenie; // default suffix, added to a name typed without one
    QStringList Filtry;   // file types, in order (type 1, 2, 3)
};

// The settings of the data file's save (true) or open dialog.
TUstawieniaDialogu Ustawienia_Pliku(bool zapis);

// The file confirmed in a dialog and the type selected in its list (1-based).
struct TWybranyPlik {
    QString Sciezka;
    int Typ = 1;
};

class IDialogi {
public:
    virtual ~IDialogi() = default;
    // A plain modal message box with one OK button, titled with the
    // application's title.
    virtual void Komunikat(QWidget *rodzic, const QString &tekst) = 0;
    // A save or open dialog; nothing when the user cancels.
    virtual std::optional<TWybranyPlik> Plik(QWidget *rodzic,
                                             const TUstawieniaDialogu &ustawienia) = 0;
    // The system's print dialog for `drukarka`; false when the user cancels.
    virtual bool Drukarka(QWidget *rodzic, QPrinter &drukarka) {
        (void)rodzic;
        (void)drukarka;
        return false;
    }
};

class TDialogiQt final : public IDialogi {
public:
    void Komunikat(QWidget *rodzic, const QString &tekst) override;
    std::optional<TWybranyPlik> Plik(QWidget *rodzic,
                                     const TUstawieniaDialogu &ustawienia) override;
    bool Drukarka(QWidget *rodzic, QPrinter &drukarka) override;
};

// The application-wide error report (TExcept::Pokaz_Blad in the program).
using TRaportBledu = std::function<void(const std::exception &)>;

} // namespace trevana
