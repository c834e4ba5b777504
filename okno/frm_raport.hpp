// The report window: the calculation report on its A4 pages, as the PDF and
// the printer get them, with buttons for both. Non-modal and resizable; the
// main window refreshes it after each "Obliczenia" and on a language switch,
// and marks it outdated when the input changes.
#pragma once

#include "pliki/sklad_raportu.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace trevana {

// The pages of a report one under another, as wide as the view allows.
class TStronyRaportu : public QWidget {
    Q_OBJECT
public:
    explicit TStronyRaportu(QWidget *rodzic);
    void Pokaz(const TSkladRaportu *sklad);
    // Takes `szerokosc` and the height the pages need at it.
    void Dopasuj(int szerokosc);
    int Liczba_Stron() const;
    // The height of one page on the screen [px] for a view `szerokosc` wide.
    int Wysokosc_Strony(int szerokosc) const;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    const TSkladRaportu *sklad_ = nullptr;
};

class Tfrm_Raport : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Raport(QWidget *rodzic);
    ~Tfrm_Raport() override;

    // The report (none: not calculated yet, with `brak` said instead), the
    // window's language and whether the input changed since.
    void Pokaz(std::optional<TRaportObliczen> raport, const QString &brak, std::uint8_t jezyk,
               bool nieaktualny);
    // Marks the report shown as outdated (or not), keeping it.
    void Oznacz_Nieaktualny(bool nieaktualny);
    const TRaportObliczen *Raport() const { return raport_ ? &*raport_ : nullptr; }
    int Liczba_Stron() const { return sklad_ ? sklad_->Liczba_Stron() : 0; }

signals:
    void Pdf();
    void Drukuj();

protected:
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    std::optional<TRaportObliczen> raport_;
    std::unique_ptr<TSkladRaportu> sklad_;
    QPushButton *btn_Pdf_ = nullptr, *btn_Drukuj_ = nullptr;
    QLabel *lbl_Nieaktualny_ = nullptr, *lbl_Brak_ = nullptr;
    QScrollArea *scb_Strony_ = nullptr;
    TStronyRaportu *img_Strony_ = nullptr;
};

} // namespace trevana
