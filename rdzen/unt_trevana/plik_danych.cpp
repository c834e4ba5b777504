#include "rdzen/unt_trevana/plik_danych.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <algorithm>
#include <cstddef>

namespace trevana {

namespace {

bool jest_odstepem(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool Poprawna_Liczba_Pretow(std::int32_t n) {
    return n >= 1 && n <= Maks_Pretow;
}

// Reads the lines the way a Pascal text file is read: Readln of a string
// takes the next line (an empty one past the end of the file); Read of an
// integer skips blanks and line ends, takes the characters up to the next
// blank or line end, and Readln then drops the rest of that line.
class TCzytnik {
public:
    explicit TCzytnik(std::span<const std::string_view> linie) : linie_(linie) {}

    // The line the last read took, for messages: "line 3", or
    // "line 30, past the end of the file".
    std::string Opis_Linii() const {
        std::string opis = "line " + rtl::Tekst_Calkowitej(static_cast<std::int64_t>(nr_));
        if (nr_ > linie_.size()) opis += ", past the end of the file";
        return opis;
    }
    // Whether the next line to read is past the end of the file; its number.
    bool Na_Koncu() const { return poz_ >= linie_.size(); }
    // Whether the next line is the header line of a block; if so, it is read.
    bool Naglowek(std::string_view naglowek) {
        if (Na_Koncu() || linie_[poz_] != naglowek) return false;
        Tekst();
        return true;
    }
    std::size_t Nr_Nastepnej() const { return poz_ + 1; }
    std::size_t Liczba_Linii() const { return linie_.size(); }

    std::string Tekst() {
        nr_ = poz_ + 1;
        std::string tekst = poz_ < linie_.size() ? std::string(linie_[poz_]) : std::string();
        ++poz_;
        return tekst;
    }

    // Read(F, n); Readln(F). 0 at the end of the file.
    std::int32_t Calkowita() {
        std::size_t kol = 0;
        while (poz_ < linie_.size()) {
            const std::string_view l = linie_[poz_];
            while (kol < l.size() && jest_odstepem(l[kol]))
                ++kol;
            if (kol < l.size()) break;
            ++poz_;
            kol = 0;
        }
        nr_ = poz_ + 1;
        if (poz_ >= linie_.size()) {
            ++poz_;
            return 0;
        }
        const std::string_view l = linie_[poz_];
        std::size_t kon = kol;
        while (kon < l.size() && !jest_odstepem(l[kon]))
            ++kon;
        ++poz_;
        const auto wartosc = rtl::Sprobuj_Calkowita(l.substr(kol, kon - kol));
        if (!wartosc) throw rtl::TBlad("Invalid numeric input (" + Opis_Linii() + ")");
        return *wartosc;
    }

    // Readln(F, s) converted by `zamiana`; its error names the line.
    template <typename F> auto Zamien(F zamiana) {
        const std::string tekst = Tekst();
        try {
            return zamiana(tekst);
        } catch (const rtl::TBlad &e) {
            throw rtl::TBlad(std::string(e.what()) + " (" + Opis_Linii() + ")");
        }
    }

private:
    std::span<const std::string_view> linie_;
    std::size_t poz_ = 0; // index of the next line to read
    std::size_t nr_ = 0;  // 1-based number of the line last read
};

// A text must stay on its line.
void Dodaj_Linie(std::vector<std::string> &linie, std::string tekst) {
    if (tekst.find_first_of("\r\n") != std::string::npos)
        throw rtl::TBlad("The text for line " +
                         rtl::Tekst_Calkowitej(static_cast<std::int64_t>(linie.size() + 1)) +
                         " of the data file holds a line break");
    linie.push_back(std::move(tekst));
}

} // namespace

std::int32_t Liczba_Pretow_Zapisu(const TDanePliku &dane) {
    const std::int32_t n = rtl::Calkowita(dane.Teksty.lbe_licz_pret_);
    if (!Poprawna_Liczba_Pretow(n)) throw rtl::TBlad("Cannot save: " + Komunikat_Liczby_Pretow(n));
    return n;
}

std::vector<std::string> Linie_Pliku(const TDanePliku &dane) {
    const TTekstyWejscia &t = dane.Teksty;
    const std::int32_t n = Liczba_Pretow_Zapisu(dane);

    std::vector<std::string> linie;
    linie.reserve(25 + 3 * static_cast<std::size_t>(n));
    linie.push_back(rtl::Tekst_Calkowitej(dane.Typ_Przekroju));
    linie.push_back(rtl::Tekst_Calkowitej(dane.Usztywniony));
    linie.emplace_back(rtl::Tekst_Logiczny(dane.Bez_Obciazenia_Poprzecznego));
    linie.emplace_back(rtl::Tekst_Logiczny(dane.K1_K2_Uzytkownika));
    for (const TOpisPola &pole : Pola)
        Dodaj_Linie(linie, t[pole.Pole]);
    linie.push_back(rtl::Tekst_Calkowitej(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // Rows past the end of edt_pret are empty cells.
            Dodaj_Linie(linie, i < t.edt_pret.size() ? t.edt_pret[i][j] : std::string());
        }
    }
    if (const auto &y = dane.Os_Y) {
        // As lines 2 to 4, then the six texts in their order.
        linie.emplace_back(Naglowek_Osi_Y);
        linie.push_back(rtl::Tekst_Calkowitej(y->Usztywniony));
        linie.emplace_back(rtl::Tekst_Logiczny(y->Bez_Obciazenia_Poprzecznego));
        linie.emplace_back(rtl::Tekst_Logiczny(y->K1_K2_Uzytkownika));
        for (const std::string &tekst : y->Teksty)
            Dodaj_Linie(linie, tekst);
    }
    if (const auto &p = dane.Pelzanie) {
        linie.emplace_back(Naglowek_Pelzania);
        Dodaj_Linie(linie, p->RH);
        Dodaj_Linie(linie, p->t0);
        Dodaj_Linie(linie, p->t);
        linie.emplace_back(1, Litera_Cementu(p->Cement));
        Dodaj_Linie(linie, p->u);
    }
    return linie;
}

TDanePliku Czytaj_Linie_Pliku(const std::vector<std::string> &linie) {
    const std::vector<std::string_view> widoki(linie.begin(), linie.end());
    return Czytaj_Linie_Pliku(widoki);
}

TDanePliku Czytaj_Linie_Pliku(std::span<const std::string_view> linie) {
    TCzytnik czytnik(linie);
    TDanePliku dane;

    dane.Typ_Przekroju = czytnik.Calkowita();
    if (dane.Typ_Przekroju < Prostokat || dane.Typ_Przekroju > Kolo)
        throw rtl::TBlad("Not a data file: section type " +
                         rtl::Tekst_Calkowitej(dane.Typ_Przekroju) + " in " + czytnik.Opis_Linii() +
                         " (expected 0 to 3)");
    dane.Usztywniony = czytnik.Calkowita();
    dane.Bez_Obciazenia_Poprzecznego =
        czytnik.Zamien([](const std::string &s) { return rtl::Logiczna(s); });
    dane.K1_K2_Uzytkownika = czytnik.Zamien([](const std::string &s) { return rtl::Logiczna(s); });

    TTekstyWejscia &t = dane.Teksty;
    for (const TOpisPola &pole : Pola)
        t[pole.Pole] = czytnik.Tekst();

    // A file cut short before the bar count cannot say how many bars it has.
    if (czytnik.Na_Koncu()) {
        const auto nr = [](std::size_t k) {
            return rtl::Tekst_Calkowitej(static_cast<std::int64_t>(k));
        };
        throw rtl::TBlad("The file ends after line " + nr(czytnik.Liczba_Linii()) +
                         ", before the bar count in line " + nr(czytnik.Nr_Nastepnej()));
    }
    const std::int32_t n = czytnik.Zamien([](const std::string &s) { return rtl::Calkowita(s); });
    if (!Poprawna_Liczba_Pretow(n))
        throw rtl::TBlad("Not a data file: " + Komunikat_Liczby_Pretow(n) + " (" +
                         czytnik.Opis_Linii() + ")");
    // The window's up-down shows the count it was set to.
    t.lbe_licz_pret_ = rtl::Tekst_Calkowitej(n);

    // The bar rows are texts, read the way Readln reads them: a line past
    // the end of the file is an empty text. So a file whose last cells are
    // empty still loads when an editor has dropped its trailing empty lines,
    // and a file cut short in the bar rows loads with those cells empty,
    // shown so in the bar table (a calculation then refuses an empty cell
    // as no number). A text line cannot fail; of the bar section only the
    // count line can, and its messages name it.
    const std::size_t pierwsza = czytnik.Nr_Nastepnej(); // bar 1's X
    t.edt_pret.assign(static_cast<std::size_t>(n), {});
    for (auto &wiersz : t.edt_pret)
        for (auto &komorka : wiersz)
            komorka = czytnik.Tekst();
    if (czytnik.Nr_Nastepnej() - 1 > czytnik.Liczba_Linii()) {
        dane.Brakujaca_Linia = czytnik.Liczba_Linii() + 1;
        dane.Brakujacy_Pret = static_cast<std::int32_t>((dane.Brakujaca_Linia - pierwsza) / 3 + 1);
        return dane;
    }

    // The optional blocks, each known by its header line, in their order.
    if (czytnik.Naglowek(Naglowek_Osi_Y)) {
        // The second bending axis, read as lines 2 to 4 and the texts.
        TDaneOsiY &y = dane.Os_Y.emplace();
        y.Usztywniony = czytnik.Calkowita();
        y.Bez_Obciazenia_Poprzecznego =
            czytnik.Zamien([](const std::string &s) { return rtl::Logiczna(s); });
        y.K1_K2_Uzytkownika = czytnik.Zamien([](const std::string &s) { return rtl::Logiczna(s); });
        for (std::string &tekst : y.Teksty)
            tekst = czytnik.Tekst();
    }
    if (czytnik.Naglowek(Naglowek_Pelzania)) {
        TDanePelzania &p = dane.Pelzanie.emplace();
        p.RH = czytnik.Tekst();
        p.t0 = czytnik.Tekst();
        p.t = czytnik.Tekst();
        const std::string litera = czytnik.Tekst();
        const std::optional<TKlasaCementu> klasa = Klasa_Cementu(litera);
        if (!klasa)
            throw rtl::TBlad("Not a data file: cement class '" + rtl::Cytat(litera) + "' in " +
                             czytnik.Opis_Linii() + " (expected S, N or R)");
        p.Cement = *klasa;
        p.u = czytnik.Tekst();
    }
    return dane;
}

std::optional<std::string> Ostrzezenie_Wczytania(const TDanePliku &dane) {
    if (dane.Brakujaca_Linia == 0) return std::nullopt;
    const auto nr = [](std::size_t k) {
        return rtl::Tekst_Calkowitej(static_cast<std::int64_t>(k));
    };
    return "The file ends after line " + nr(dane.Brakujaca_Linia - 1) +
           ", in the bar rows: from bar " + rtl::Tekst_Calkowitej(dane.Brakujacy_Pret) + " (line " +
           nr(dane.Brakujaca_Linia) + ") on, the missing cells are left empty";
}

std::vector<std::string> Podziel_Linie(std::string_view tekst) {
    const std::vector<std::string_view> widoki = Widoki_Linii(tekst);
    return {widoki.begin(), widoki.end()};
}

std::vector<std::string_view> Widoki_Linii(std::string_view tekst) {
    std::vector<std::string_view> linie;
    linie.reserve(static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), '\n')) + 1);
    // One pass over the short lines of a data file.
    const char *p = tekst.data();
    const char *const koniec = p + tekst.size();
    while (p != koniec) {
        // The text of a line ends at its first CR; the rest up to LF is dropped.
        const char *k = p;
        while (k != koniec && *k != '\n' && *k != '\r')
            ++k;
        linie.emplace_back(p, static_cast<std::size_t>(k - p));
        while (k != koniec && *k != '\n')
            ++k;
        p = k == koniec ? k : k + 1;
    }
    return linie;
}

std::string Polacz_Linie(const std::vector<std::string> &linie) {
    std::string tekst;
    std::size_t rozmiar = 0;
    for (const auto &l : linie)
        rozmiar += l.size() + 2;
    tekst.reserve(rozmiar);
    for (const auto &l : linie) {
        tekst += l;
        tekst += "\r\n";
    }
    return tekst;
}

} // namespace trevana
