// A JSON writer that streams values in the order they are given, laid out
// as nlohmann::json's dump(2) lays them out (two spaces an indent level,
// "key": value, {} and [] when empty). Numbers are written shortest, so that
// each reads back to the same double; NaN and infinities are null. Texts
// are escaped as JSON needs, and the C1 controls too (which a terminal may
// take for commands: "\u009b"); bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trevana {

class TPisarzJson {
public:
    // `wciecie`: the indent level the first value starts at (1 inside an
    // array written by the caller).
    explicit TPisarzJson(std::string &wyjscie, int wciecie = 0);

    void Poczatek_Obiektu();
    void Koniec_Obiektu();
    void Poczatek_Tablicy();
    void Koniec_Tablicy();
    // The name of the next member of the object being written.
    void Klucz(std::string_view nazwa);

    void Liczba(double x);
    void Tekst(std::string_view tekst);
    void Logiczna(bool b);
    void Null();

    // A member in one call.
    template <typename T> void Pole(std::string_view nazwa, const T &wartosc) {
        Klucz(nazwa);
        Wartosc(wartosc);
    }
    // A number member (most of them), written in one piece.
    void Pole(std::string_view nazwa, double x);

private:
    void Wartosc(double x) { Liczba(x); }
    void Wartosc(bool b) { Logiczna(b); }
    void Wartosc(std::string_view t) { Tekst(t); }
    void Wartosc(const std::string &t) { Tekst(t); }
    void Wartosc(const char *t) { Tekst(t); }

    // Before a value: the comma and line of an array element (a member's
    // key has already written its own).
    void Przed_Wartoscia();
    // The comma before an element that is not the first, and its line.
    void Nowy_Element();
    void Nowa_Linia();
    // Spaces before an element of the innermost open object or array.
    std::size_t Wciecie() const {
        return static_cast<std::size_t>(2 * (wciecie_ + static_cast<int>(pelne_.size())));
    }
    // The comma, line, indent and `"name": ` of a member whose name needs no
    // escape, written at `p` (room for Miejsce_Klucza characters); returns
    // the end, or nullptr (the writer's state unchanged, what is at `p`
    // of no use) for any other name.
    static constexpr std::size_t Miejsce_Klucza = 2 + 64 + 64 + 4;
    char *Zwykly_Klucz(std::string_view nazwa, char *p);
    void Poczatek(char znak);
    void Koniec(char znak);

    std::string &wy_;
    int wciecie_;
    // Per open object or array: whether it has had an element yet.
    std::vector<unsigned char> pelne_;
    bool po_kluczu_ = false;
};

// The shortest text of a double that reads back to it, as nlohmann::json
// writes it: "0.4", "300.0", "1e-05", "1.5e+20"; "null" when not finite.
std::string Liczba_Json(double x);

} // namespace trevana
