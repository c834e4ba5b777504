// The window's own small controls and the helpers that build controls at
// their places: a labelled edit, the up-down of the bar count, labels,
// panels, buttons, and the conversion of texts between the core (UTF-8) and
// Qt.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

class QFrame;
class QTimer;
class QLabel;
class QPushButton;

namespace trevana {

inline QString Q(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
inline std::string S(const QString &tekst) {
    return tekst.toStdString();
}

// The window's font, Tahoma: a free font made to its metrics ships in the
// program's resources (okno/czcionki) and is loaded once, at the first
// window; the default sans-serif face stands in only if that fails.
bool Zaladuj_Czcionki();
QFont Czcionka(int piksele, bool pogrubiona = false);

// A label sized to its caption.
QLabel *Etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y);
// A new caption, the label sized to it.
void Napis(QLabel *etykieta, const QString &tekst);
// A raised panel that paints its own background.
QFrame *Panel(QWidget *rodzic, const char *nazwa, int x, int y, int w, int h);
QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y, int w,
                      int h);

// An edit box with its caption label above it (left-aligned, 3 px apart);
// the label moves, hides and greys out with the edit.
class TEdycjaOpisana : public QLineEdit {
public:
    TEdycjaOpisana(QWidget *rodzic, const QString &nazwa, const QString &opis, const QString &tekst,
                   int x, int y, int szerokosc = 80);
    QLabel *Etykieta() const { return etykieta_; }
    void Ustaw_Opis(const QString &opis);
    // Moves the edit and its label (also while hidden).
    void Przesun(int x, int y);
    void setVisible(bool widoczna) override;

protected:
    void changeEvent(QEvent *zdarzenie) override;
    void moveEvent(QMoveEvent *zdarzenie) override;

private:
    void Umiesc_Etykiete();
    QLabel *etykieta_;
};

// The two arrows of an up-down. A press on an arrow raises Krok (+1 upper,
// -1 lower), and while the button is held it repeats, as a platform up-down
// does: after Opoznienie ms, then every Powtorzenie ms. The count they step
// lives in the window model.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *rodzic);
    // An arrow held down steps once, again after Opoznienie, then every
    // Powtorzenie, as a platform up-down does (ms).
    static constexpr int Opoznienie = 400, Powtorzenie = 50;
    // Other delays [ms] (the tests take short ones).
    void Ustaw_Opoznienia(int opoznienie, int powtorzenie);
    int Opoznienie_Pierwsze() const { return opoznienie_; }
    int Opoznienie_Kolejne() const { return powtorzenie_; }
    // Stops the repeating as a release would (a step failed and its report
    // took the mouse).
    void Puszczony();
    QSize sizeHint() const override { return {15, 21}; }

signals:
    void Krok(int kierunek);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    int wcisnieta_ = 0; // +1 upper arrow held, -1 lower, 0 none
    int opoznienie_ = Opoznienie, powtorzenie_ = Powtorzenie;
    QTimer *powtarzanie_;
};

} // namespace trevana
