// The section picture: what each refresh draws, when it is drawn, and how its
// errors are reported.
#include "tests/okno/pomocnicze_okna.hpp"

using namespace trevana;
using namespace testy;

// Drives the window through its fields, tabs and buttons, then checks the list of drawing
// primitives that results, in two tests also the painted pixels. A refresh takes the field texts
// into the stored section and draws from that, while a tab switch draws what is already stored.
// Primitives come in a fixed order (background, axes with their letters, outline, bars), so the
// tests rely on index and list length: 6 without a bar, one more for a bar. Error tests compare
// the collected messages as well, which are cumulative until cleared.
class TestOknoRysunek : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    // Qt Test runs this before each test function and each data row, and cleanup after it, so no
    // test depends on fields or messages left by another.
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Zakladka_Rysuje_Z_Zapamietanych_Wymiarow() {
        // A tab switch draws the stored dimensions; the refresh reads the fields.
        E("lbe_h_")->setText(QStringLiteral("1,2"));
        // The switch changes the outline to the 9 points of tab 1 but leaves h at 0.6, although
        // the field already says 1,2.
        Klik_Zakladke(1);
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 0.6);
        QCOMPARE(Obrys().Punkty.size(), std::size_t{9});
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
        Klik(QStringLiteral("btn_Pokaz_"));
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 1.2);
        // At 530 pixels per unit a height of 1.2 would need 636 pixels, more than the 328
        // available, so the scale and the first corner must change.
        QVERIFY(Obrys().Punkty[0] != (TPunkt{83, 5}));
    }

    void Strzalka_Odswieza_Klik_W_Komorke_Nie() {
        Ustaw_Liczbe(2);
        E(Komorka(2, 1))->setText(QStringLiteral("0,15"));
        E(Komorka(2, 2))->setText(QStringLiteral("-0,25"));
        E(Komorka(2, 3))->setText(QStringLiteral("4,91"));
        const std::size_t bez_preta = Obraz().Rysunek().size();
        // Row 2 is complete by now, so a refresh here would add a bar. The unchanged length proves
        // the click drew nothing new, though the captions are in their zeroed state.
        QTest::mouseClick(E(Komorka(2, 3)), Qt::LeftButton);
        QCOMPARE(Podpisy(), Wyzerowane);
        QCOMPARE(Obraz().Rysunek().size(), bez_preta);
        Strzalka(true);
        Strzalka(false);
        // Exactly one primitive is added, the bar of row 2; row 1 was left as it was and draws
        // nothing.
        QCOMPARE(Obraz().Rysunek().size(), bez_preta + 1);
    }

    // Expected corners follow from the scale of 530 and the origin (189, 164). A section 0.4 wide
    // and 0.6 high spans 212 by 318 pixels, so x runs 189 ± 106 and y 164 ± 159; 0.1 is 53 pixels,
    // which puts the flange edge at 58. Polylines repeat the first point to close.
    void Rysunek_Przyklady_data() {
        QTest::addColumn<int>("zakladka");
        QTest::addColumn<QList<QPoint>>("obrys");
        QTest::newRow("prostokat")
            << 0 << QList<QPoint>{{83, 5}, {295, 5}, {295, 323}, {83, 323}, {83, 5}};
        QTest::newRow("teownik") << 1 << QList<QPoint>{{83, 5},   {295, 5},   {295, 58},
                                                       {242, 58}, {242, 323}, {136, 323},
                                                       {136, 58}, {83, 58},   {83, 5}};
        QTest::newRow("dwuteownik")
            << 2 << QList<QPoint>{{83, 5},    {295, 5},   {295, 58}, {242, 58}, {242, 270},
                                  {295, 270}, {295, 323}, {83, 323}, {83, 270}, {136, 270},
                                  {136, 58},  {83, 58},   {83, 5}};
        // A circle has just two opposite corners of its box, bottom left first, so y falls from
        // 323 to 5.
        QTest::newRow("kolo") << 3 << QList<QPoint>{{30, 323}, {348, 5}};
    }

    void Rysunek_Przyklady() {
        QFETCH(int, zakladka);
        QFETCH(QList<QPoint>, obrys);
        Klik_Zakladke(zakladka);
        Klik(QStringLiteral("btn_Pokaz_"));
        const TRysunek &r = Obraz().Rysunek();
        const TRamka &ramka = okno_->Model().Widok().Ramka;
        QCOMPARE(ramka.Skala, 530.0);
        QCOMPARE(ramka.Poczatek_X, 189);
        QCOMPARE(ramka.Poczatek_Y, 164);
        QCOMPARE(r.size(), std::size_t{6}); // background, axes with letters, outline; no bar
        QCOMPARE(r[0].Rodzaj, TPrymityw::TRodzaj::Wypelnienie);
        QCOMPARE(r[0].Punkty, (std::vector<TPunkt>{{0, 0}, {378, 328}}));
        QVERIFY(r[0].Pedzel == Bialy);
        QCOMPARE(r[1].Punkty, (std::vector<TPunkt>{{189, 164}, {373, 164}}));
        QVERIFY(r[1].Pioro == Szary);
        QCOMPARE(r[2].Napis, std::string("x"));
        QCOMPARE(r[2].Punkty, (std::vector<TPunkt>{{368, 164}}));
        QCOMPARE(r[3].Punkty, (std::vector<TPunkt>{{189, 164}, {189, 5}}));
        QCOMPARE(r[4].Napis, std::string("y"));
        QCOMPARE(r[4].Punkty, (std::vector<TPunkt>{{194, 5}}));
        std::vector<TPunkt> oczekiwany;
        // The table holds QPoint, and QCOMPARE needs the same type on both sides.
        for (const QPoint &p : obrys)
            oczekiwany.push_back({p.x(), p.y()});
        QCOMPARE(r[5].Rodzaj,
                 zakladka == 3 ? TPrymityw::TRodzaj::Elipsa : TPrymityw::TRodzaj::Lamana);
        QCOMPARE(r[5].Punkty, oczekiwany);
        QVERIFY(r[5].Pioro == Czarny);
        QVERIFY(!r[5].Pedzel);
    }

    void Rysunek_Pret_I_Piksele() {
        E(Komorka(1, 1))->setText(QStringLiteral("0,15"));
        E(Komorka(1, 2))->setText(QStringLiteral("-0,25"));
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        Klik(QStringLiteral("btn_Pokaz_"));
        const TRysunek &r = Obraz().Rysunek();
        QCOMPARE(r.size(), std::size_t{7});
        QCOMPARE(r[6].Rodzaj, TPrymityw::TRodzaj::Elipsa);
        // The centre is 189 + 0.15 · 530 = 268.5 across and 164 + 0.25 · 530 = 296.5 down, as a
        // negative y lies below the origin. An area of 4.91 cm² gives a diameter of 2.5 cm, 13.25
        // pixels, hence 262 to 275 and 290 to 303 after rounding.
        QCOMPARE(r[6].Punkty, (std::vector<TPunkt>{{262, 303}, {275, 290}}));
        QVERIFY(r[6].Pedzel == Limonkowy);
        // The painted image.
        const QImage obraz = K<TObraz>("img_Przekroj_")->grab().toImage();
        QCOMPARE(obraz.size(), QSize(378, 328));
        const auto kolor = [&](int x, int y) { return QColor(obraz.pixel(x, y)); };
        const QColor bialy(255, 255, 255), szary(128, 128, 128), czarny(0, 0, 0), lime(0, 255, 0);
        // The last point, (189, 5), is shared with the vertical axis; black there shows that the
        // outline is painted over it.
        for (QPoint p : {QPoint(83, 5), QPoint(295, 5), QPoint(295, 323), QPoint(83, 323),
                         QPoint(150, 5), QPoint(83, 100), QPoint(189, 5)})
            QCOMPARE(kolor(p.x(), p.y()), czarny);
        for (QPoint p : {QPoint(189, 164), QPoint(250, 164), QPoint(373, 164), QPoint(189, 100)})
            QCOMPARE(kolor(p.x(), p.y()), szary);
        // (40, 164) and (189, 200) lie on the axis lines extended backwards: both axes start at
        // the origin and run only right and up.
        for (QPoint p :
             {QPoint(0, 0), QPoint(377, 327), QPoint(40, 164), QPoint(150, 100), QPoint(189, 200)})
            QCOMPARE(kolor(p.x(), p.y()), bialy);
        QCOMPARE(kolor(268, 296), lime);
        QCOMPARE(kolor(262, 296), czarny);
        QCOMPARE(kolor(268, 290), czarny);
    }

    void Rysunek_Kolo_Piksele() {
        Klik_Zakladke(3);
        Klik(QStringLiteral("btn_Pokaz_"));
        const QImage obraz = K<TObraz>("img_Przekroj_")->grab().toImage();
        const auto kolor = [&](int x, int y) { return QColor(obraz.pixel(x, y)); };
        // The ellipse box is normalised: the circle spans columns 30..348, rows 5..323.
        QCOMPARE(kolor(30, 164), QColor(0, 0, 0));
        QCOMPARE(kolor(189, 5), QColor(0, 0, 0));
        // This point is inside the circle, about 110 pixels from a centre whose radius is 159, so
        // white means the ellipse is not filled. The grey axis pixel below shows the same.
        QCOMPARE(kolor(100, 100), QColor(255, 255, 255));
        QCOMPARE(kolor(250, 164), QColor(128, 128, 128));
    }

    // A failed refresh is reported once per input, however often the window is repainted.
    void Blad_Odswiezenia_Raz_Na_Zmiane() {
        E("lbe_bd1_")->setText(QStringLiteral("0"));
        Klik(QStringLiteral("btn_Pokaz_"));
        const QString blad = Prefiks + QStringLiteral("Floating point division by zero");
        QCOMPARE(d_.komunikaty, QStringList{blad});
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{1}); // only the white background
        // Repaints of the window do not repeat the report.
        for (int i = 0; i < 3; ++i) {
            okno_->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(d_.komunikaty.size(), 1);
        // Another input that fails is reported once, after the paint.
        E("lbe_bd1_")->setText(QStringLiteral("0,0"));
        okno_->repaint();
        // The count is still 1 because the report waits for the event loop; processEvents delivers
        // it.
        QCOMPARE(d_.komunikaty.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty, (QStringList{blad, blad}));
        okno_->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty.size(), 2);
        // Corrected, the repaint draws it again.
        E("lbe_bd1_")->setText(QStringLiteral("0,4"));
        // No button is pressed: after a failure the repaint itself picks up the corrected field.
        okno_->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(d_.komunikaty.size(), 2);
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{6});
        d_.komunikaty.clear();
    }

    // Bars are drawn row by row, so a bad cell in row 2 stops the drawing after row 1 and keeps
    // what came before.
    void Blad_Komorki_Rysuje_Wczesniejsze() {
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        Ustaw_Liczbe(3);
        E(Komorka(2, 2))->setText(QString());
        d_.komunikaty.clear();
        Klik(QStringLiteral("btn_Pokaz_"));
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + QStringLiteral("'' is not a valid floating point value")});
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7}); // the bar of row 1 stays drawn
        QCOMPARE(Obraz().Rysunek().back().Pedzel, std::optional<TKolor>(Limonkowy));
        d_.komunikaty.clear();
        // With one row in use the empty cell is ignored.
        Ustaw_Liczbe(1);
        d_.komunikaty.clear();
        Klik(QStringLiteral("btn_Pokaz_"));
        QVERIFY(d_.komunikaty.isEmpty());
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7});
    }

    void Litery_W_Wysokosci() {
        E("lbe_h_")->setText(QStringLiteral("abc"));
        Klik(QStringLiteral("btn_Pokaz_"));
        // Text that is not a number leaves the stored height in place, and the picture with it.
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 0.6);
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
    }

    void Enter_Rysuje() {
        QLineEdit *h = E("lbe_h_");
        h->setFocus();
        h->selectAll();
        QTest::keyClicks(h, QStringLiteral("1,2"));
        // Typing alone does not redraw; the old corner stays until Return is pressed.
        QCOMPARE(Obrys().Punkty[0], (TPunkt{83, 5}));
        QTest::keyClick(h, Qt::Key_Return);
        QCOMPARE(okno_->Projekt().Stan.Przekroj.h, 1.2);
        QVERIFY(Obrys().Punkty[0] != (TPunkt{83, 5}));
        // From a bar cell too.
        E(Komorka(1, 3))->setText(QStringLiteral("4,91"));
        E(Komorka(1, 3))->setFocus();
        // Key_Enter is the keypad key, distinct from Key_Return above, and must refresh too.
        QTest::keyClick(E(Komorka(1, 3)), Qt::Key_Enter);
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{7});
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoRysunek>(argc, argv);
}

#include "test_okno_rysunek.moc"
