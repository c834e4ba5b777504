// Screenshots of the main window, in each language and on each section tab,
// and once with the results of a slender braced column:
//   QT_QPA_PLATFORM=offscreen trevana-zrzuty OUTPUT_DIR
// writes okno_<pl|en>_<tab>.png and okno_wyniki_<pl|en>.png.
#include "okno/frm_trevana.hpp"
#include "prj_trevana/texcept.hpp"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Messages go to the terminal instead of a modal box.
class TDialogiKonsoli final : public trevana::IDialogi {
public:
    void Komunikat(QWidget *, const QString &tekst) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(tekst));
    }
    // An empty optional means no file was chosen, so a file request ends at once instead of
    // waiting for a user.
    std::optional<trevana::TWybranyPlik> Plik(QWidget *,
                                              const trevana::TUstawieniaDialogu &) override {
        return std::nullopt;
    }
};

// Searches all descendants of the window by object name and type. A control that exists but is not
// a W also gives null, after its name is printed.
template <class W> W *Kontrolka(QWidget &okno, const char *nazwa) {
    auto *w = okno.findChild<W *>(QString::fromLatin1(nazwa));
    if (!w) std::fprintf(stderr, "no control %s\n", nazwa);
    return w;
}

void Wpisz(QWidget &okno, const char *nazwa, const QString &tekst) {
    if (auto *e = Kontrolka<QLineEdit>(okno, nazwa)) e->setText(tekst);
}

} // namespace

int main(int argc, char **argv) {
    TDialogiKonsoli dialogi;
    // Declared before the window because the window's error callback captures it by reference, so
    // it must be destroyed later.
    const trevana::TExcept except(dialogi);
    trevana::TAplikacja aplikacja(argc, argv, except);
    const QDir katalog(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!katalog.exists() && !QDir().mkpath(katalog.path())) return 1;

    trevana::Tfrm_Trevana okno(dialogi,
                               [&except](const std::exception &e) { except.Pokaz_Blad(e); });
    okno.show();
    // Grabbing and clicking start only once the window is on screen; a timeout ends the run with
    // code 1.
    if (!QTest::qWaitForWindowExposed(&okno)) return 1;
    auto *zakladki = Kontrolka<QTabWidget>(okno, "pgc_Zakladki_");
    if (!zakladki) return 1;

    bool ok = true;
    const auto zapisz = [&](const QString &nazwa) {
        // Handles pending events first, so that queued repaints and layout changes are in the
        // picture.
        QCoreApplication::processEvents();
        // The save stands left of && so it still runs after an earlier failure, while one failure
        // keeps ok false to the end.
        ok = okno.grab().save(katalog.filePath(nazwa)) && ok;
    };
    const char *jezyki[] = {"pl", "en"};
    const char *flagi[] = {"img_Polski_", "img_English_"};
    for (int j = 0; j < 2; ++j) {
        QTest::mouseClick(Kontrolka<QLabel>(okno, flagi[j]), Qt::LeftButton);
        for (int t = 0; t < 4; ++t) {
            zakladki->setCurrentIndex(t);
            zapisz(QStringLiteral("okno_%1_%2.png").arg(QString::fromLatin1(jezyki[j])).arg(t));
        }
    }

    // The worked example of a braced slender column: 8 bars of 3,14 cm².
    zakladki->setCurrentIndex(0);
    // A simulated click goes through the control's own mouse handling, as a user's would.
    QTest::mouseClick(Kontrolka<QWidget>(okno, "chb_K1_K2_"), Qt::LeftButton);
    const std::pair<const char *, const char *> dane[] = {
        {"lbe_fck_", "30"},     {"lbe_M01_", "20"}, {"lbe_M02_", "50"},   {"lbe_Teta1_K1_", "0"},
        {"lbe_Teta2_K2_", "0"}, {"lbe_L_", "20"},   {"lbe_NEd_", "2500"}, {"lbe_pelz_", "2"}};
    for (const auto &[nazwa, tekst] : dane)
        Wpisz(okno, nazwa, QString::fromLatin1(tekst));
    auto *gora = Kontrolka<QWidget>(okno, "upd_licz_pret_");
    // Seven clicks, since counting starts at 1 and the example needs 8 bars. The point is in the
    // control's own coordinates, replacing the default click at its centre.
    for (int i = 1; i < 8; ++i)
        QTest::mouseClick(gora, Qt::LeftButton, {}, QPoint(7, 4));
    const char *X[] = {"-0,15", "-0,05", "0,05", "0,15"};
    // Bars 1 to 4 form the row at 0,25 and bars 5 to 8 the row at -0,25. For i = 5, bar 6 gets
    // -0,05, -0,25 and 3,14.
    for (int i = 0; i < 8; ++i) {
        const QString wiersz = QString::number(i + 1);
        Wpisz(okno, qPrintable(QStringLiteral("edt_pret_%1_1").arg(wiersz)),
              QString::fromLatin1(X[i % 4]));
        Wpisz(okno, qPrintable(QStringLiteral("edt_pret_%1_2").arg(wiersz)),
              i < 4 ? QStringLiteral("0,25") : QStringLiteral("-0,25"));
        Wpisz(okno, qPrintable(QStringLiteral("edt_pret_%1_3").arg(wiersz)),
              QStringLiteral("3,14"));
    }
    // The earlier loop ended in English, so the first click returns to Polish. The calculation is
    // started again after each language change, before the grab.
    for (int j = 0; j < 2; ++j) {
        QTest::mouseClick(Kontrolka<QLabel>(okno, flagi[j]), Qt::LeftButton);
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "btn_Obliczenia_"), Qt::LeftButton);
        zapisz(QStringLiteral("okno_wyniki_%1.png").arg(QString::fromLatin1(jezyki[j])));
    }
    return ok ? 0 : 1;
}
