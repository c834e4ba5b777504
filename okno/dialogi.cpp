/*
 * Puts Qt's own modal dialogs behind the interface the window talks to: a message box, a file
 * chooser driven by a settings record, and the print dialog. The settings of the data file are
 * built apart from the dialog that uses them, so a caller can still set a field, such as the
 * folder, in between. Each dialog blocks until the user answers.
 */
#include "okno/dialogi.hpp"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace trevana {

namespace {

const QString Tytul_Zapisu = QStringLiteral("Zapisywanie danych");
const QString Tytul_Odczytu = QStringLiteral("Wczytywanie danych");

} // namespace

TUstawieniaDialogu Ustawienia_Pliku(bool zapis) {
    TUstawieniaDialogu u;
    u.Zapis = zapis;
    u.Tytul = zapis ? Tytul_Zapisu : Tytul_Odczytu;
    u.Nazwa = QStringLiteral("dane_smukłość");
    u.Rozszerzenie = QStringLiteral("txt");
    // The order matters: Plik reports the chosen type as its 1-based place here, so text is 1 and
    // XML is 2.
    u.Filtry = {QStringLiteral("Pliki tekstowe (*.txt)"),
                QStringLiteral("Pliki konfiguracyjne (*.xml)"),
                QStringLiteral("Wszystkie pliki (*.*)")};
    return u;
}

void TDialogiQt::Komunikat(QWidget *rodzic, const QString &tekst) {
    QString widoczny = tekst;
    widoczny.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A plain box: no icon, one OK button, the application's title.
    QMessageBox okno(QMessageBox::NoIcon, QCoreApplication::applicationName(), widoczny,
                     QMessageBox::Ok, rodzic);
    okno.exec();
}

std::optional<TWybranyPlik> TDialogiQt::Plik(QWidget *rodzic, const TUstawieniaDialogu &u) {
    QFileDialog d(rodzic, u.Tytul);
    d.setAcceptMode(u.Zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(u.Zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilters(u.Filtry);
    d.setDefaultSuffix(u.Rozszerzenie);
    if (!u.Katalog.isEmpty()) d.setDirectory(u.Katalog);
    d.selectFile(u.Nazwa);
    // A name typed without a suffix gets the one of the XML type when that
    // type is selected.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, &u](const QString &filtr) {
        // Going back to the text type or to all files restores the suffix from the settings.
        d.setDefaultSuffix(filtr.contains(QStringLiteral("*.xml")) ? QStringLiteral("xml")
                                                                   : u.Rozszerzenie);
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    // A filter not found in the list (index -1) counts as type 1.
    const auto i = u.Filtry.indexOf(d.selectedNameFilter());
    return TWybranyPlik{d.selectedFiles().first(), i < 0 ? 1 : static_cast<int>(i) + 1};
}

bool TDialogiQt::Drukarka(QWidget *rodzic, QPrinter &drukarka) {
    // The dialog works on the caller's printer, so the confirmed choices stay in `drukarka`.
    QPrintDialog d(&drukarka, rodzic);
    return d.exec() == QDialog::Accepted;
}

} // namespace trevana
