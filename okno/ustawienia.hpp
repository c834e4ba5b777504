// What the desktop program remembers between runs: the language last chosen
// with the flags, the folder of the last load or save, the recent files, the
// bar patterns of "Rozmieść pręty" (one per section shape) and the place of
// the report window. Kept by QSettings in the ordinary place of the user's
// settings ($XDG_CONFIG_HOME/trevana/trevana.conf, ~/.config by default), or
// in a file given (tests, tools), or nowhere (a window without settings:
// what it writes lasts as long as the object).
//
// Nothing stored is ever trusted: a value of the wrong kind or out of range
// reads as not stored, and the program starts as it does without settings.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace trevana {

// The inputs of "Rozmieść pręty" as typed: the texts of its number fields,
// the choice of the rectangle's layout and the counts. The defaults give a
// valid layout on the window's start-up rectangle: 3 + 3 bars φ16 with 30 mm
// cover.
struct TWpisyRozmieszczenia {
    QString phi = QStringLiteral("16");  // bar diameter [mm]
    QString c = QStringLiteral("30");    // cover [mm]
    QString phi_s = QStringLiteral("0"); // link diameter [mm]
    QString dg = QStringLiteral("16");   // the largest aggregate size [mm]
    QString kat0 = QStringLiteral("0");  // circle: start angle [°]
    bool Na_Obwodzie = false;            // rectangle: evenly round the perimeter
    int n_gora = 3, n_dol = 3, n_bok = 0, n = 8;

    bool operator==(const TWpisyRozmieszczenia &) const = default;
};

class TUstawienia {
public:
    // Kept nowhere.
    TUstawienia();
    // Kept in `plik` (INI format); an empty name: the ordinary place.
    explicit TUstawienia(const QString &plik);
    ~TUstawienia();
    TUstawienia(const TUstawienia &) = delete;
    TUstawienia &operator=(const TUstawienia &) = delete;

    // The file that keeps them; empty when kept nowhere.
    QString Plik() const;

    // 0 Polish, 1 English; nothing before the first choice.
    std::optional<std::uint8_t> Jezyk() const;
    void Zapisz_Jezyk(std::uint8_t jezyk);

    // The folder of the data file last loaded or saved; empty before one.
    QString Katalog() const;
    // A data file loaded or saved: its folder is remembered and it heads the
    // recent files.
    void Plik_Uzyty(const QString &sciezka);

    // The recent files, the last used first, at most Maks_Ostatnich.
    static constexpr int Maks_Ostatnich = 8;
    QStringList Ostatnie() const;
    void Usun_Ostatni(const QString &sciezka);
    void Wyczysc_Ostatnie();

    // The pattern last accepted for the section shape `typ` (0..3).
    std::optional<TWpisyRozmieszczenia> Wzor(std::uint8_t typ) const;
    void Zapisz_Wzor(std::uint8_t typ, const TWpisyRozmieszczenia &wzor);

    // QWidget::saveGeometry() of the report window; empty before one.
    QByteArray Miejsce_Raportu() const;
    void Zapisz_Miejsce_Raportu(const QByteArray &miejsce);

private:
    QVariant Czytaj(const QString &klucz) const;
    void Zapisz(const QString &klucz, const QVariant &wartosc);
    void Utrwal();
    void Zapisz_Ostatnie(const QStringList &lista);

    std::unique_ptr<QSettings> plik_; // null: kept nowhere
    QVariantHash pamiec_;             // what is kept nowhere
};

} // namespace trevana
