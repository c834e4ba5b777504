// The resistance window: the N–M interaction diagram of the section with the
// design points of the last "Obliczenia", and its key values. The diagram is
// drawn by the core (rdzen/unt_trevana/wykres.hpp) for the window's size.
#pragma once

#include "rdzen/unt_trevana/nosnosc.hpp"
#include "rdzen/unt_trevana/rysunek.hpp"
#include "rdzen/unt_trevana/zginanie_ukosne.hpp"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;

namespace trevana {

// A drawing of the core in a widget, drawn anew for the widget's size on a
// white field.
class TWidokRysunku : public QWidget {
public:
    TWidokRysunku(QWidget *rodzic, const QString &nazwa);
    const TRysunek &Rysunek() const { return rysunek_; }

protected:
    // The drawing for szerokosc x wysokosc pixels; empty: the white field.
    virtual TRysunek Narysuj(int szerokosc, int wysokosc) const = 0;
    // Draws anew and repaints.
    void Rysuj();
    void paintEvent(QPaintEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;

private:
    TRysunek rysunek_;
};

// The N–M diagram.
class TWykres : public TWidokRysunku {
    Q_OBJECT
public:
    explicit TWykres(QWidget *rodzic);
    // With `nieaktualne` (the input changed since) the design points are grey.
    void Pokaz(const std::optional<TWynikNosnosci> &wynik, std::uint8_t jezyk, bool nieaktualne);
    void Oznacz_Nieaktualny(bool nieaktualne);

protected:
    TRysunek Narysuj(int szerokosc, int wysokosc) const override;

private:
    std::optional<TWynikNosnosci> wynik_;
    std::uint8_t jezyk_ = 0;
    bool nieaktualne_ = false;
};

// The Mx–My contour at NEd of the biaxial check with its design points.
class TWykresMMOkna : public TWidokRysunku {
    Q_OBJECT
public:
    explicit TWykresMMOkna(QWidget *rodzic);
    void Pokaz(const std::optional<TZginanieUkosne> &ukosne, std::uint8_t jezyk);

protected:
    TRysunek Narysuj(int szerokosc, int wysokosc) const override;

private:
    std::optional<TZginanieUkosne> ukosne_;
    std::uint8_t jezyk_ = 0;
};

class Tfrm_Nosnosc : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Nosnosc(QWidget *rodzic);
    // The resistance of the last run (none: not checked yet, `brak` said),
    // the language, and whether the input changed since.
    // With both axes, `ukosne` is the biaxial check: a page "Mx–My at NEd"
    // shows its contour beside the N–M diagram.
    void Pokaz(const std::optional<TWynikNosnosci> &wynik, const QString &opis, std::uint8_t jezyk,
               bool nieaktualny, const std::optional<TZginanieUkosne> &ukosne = std::nullopt);
    // The input changed since the calculation (or not any more).
    void Oznacz_Nieaktualny(bool nieaktualny);

protected:
    void keyPressEvent(QKeyEvent *zdarzenie) override;

private:
    QTabWidget *pgc_Wykresy_ = nullptr;
    TWykres *img_Wykres_ = nullptr;
    TWykresMMOkna *img_Kontur_ = nullptr;
    QLabel *lbl_Opis_ = nullptr;
};

} // namespace trevana
