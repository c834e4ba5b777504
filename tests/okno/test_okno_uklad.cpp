// The layout of the window: controls at their places, the section tabs, the
// option boxes, the braced choice, the bar table and the results reset.
#include "tests/okno/pomocnicze_okna.hpp"

using namespace trevana;
using namespace testy;

class TestOknoUklad : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    // Qt Test calls init before each test function, and before each data row of a data-driven one,
    // so tests and rows don't depend on the order in which they run.
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    // Reads the window without a single click, so it pins the defaults the other tests build on:
    // the rectangle's sheet, a braced column, no transverse load and one bar.
    void Stan_Po_Starcie() {
        QCOMPARE(okno_->objectName(), QStringLiteral("frm_Trevana"));
        // The client area keeps its size; the menu bar above it and the
        // status line below it add to the window's height.
        QWidget *obszar = K(QStringLiteral("obszar_"));
        // The size belongs to the inner area, not to the window, since the controls' coordinates
        // below are relative to it.
        QCOMPARE(obszar->size(), QSize(991, 475));
        QCOMPARE(obszar->parentWidget(), okno_.get());
        QCOMPARE(okno_->width(), 991);
        QCOMPARE(obszar->y(), okno_->menuBar()->height());
        // The heights of the two bars depend on style and font, so they are read from the window
        // instead of being written as numbers. With a menu bar of 22 and a status line of 20 the
        // window would be 22 + 475 + 20 = 517 high.
        QCOMPARE(okno_->height(), okno_->menuBar()->height() + 475 + okno_->statusBar()->height());
        // Equal minimum and maximum sizes keep the user from resizing the window; the controls
        // stand at fixed coordinates and would not follow a new size.
        QCOMPARE(okno_->minimumSize(), okno_->maximumSize());
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        auto *zakladki = K<QTabWidget>("pgc_Zakladki_");
        QCOMPARE(zakladki->currentIndex(), 0);
        QCOMPARE(zakladki->currentWidget()->objectName(), QStringLiteral("tsh_Prostokat_"));
        // The stored section type uses the same numbers as the tab index, 0 for the rectangle; the
        // test Zakladki checks the pairing for the four sheets.
        QCOMPARE(okno_->Projekt().Stan.Typ_Przekroju, 0);
        QVERIFY(okno_->Projekt().Stan.Usztywniony);
        // isVisible() is true only if the parents are shown too, so these checks also prove that
        // the panel and its sheet are on screen.
        for (const char *n : {"lbe_fck_", "lbe_wsp_", "lbe_bd1_", "lbe_h_"})
            QVERIFY2(E(n)->isVisible() && Opis(n)->isVisible(), n);
        // The rectangle needs just b and h. The other five dimension edits exist from the start
        // and are hidden, so their names and texts can be asked for on this sheet as well.
        for (const char *n : {"lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_", "lbe_r_"})
            QVERIFY2(!E(n)->isVisible() && !Opis(n)->isVisible(), n);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("b [m]"));
        // The radius shares its place with bd1. The two can overlap because no sheet shows both:
        // the circle shows r alone, the other three sheets show bd1 and hide r.
        QCOMPARE(E("lbe_r_")->y(), E("lbe_bd1_")->y());
        QCOMPARE(Opis("lbe_r_")->y(), Opis("lbe_bd1_")->y());
        QVERIFY(K<QRadioButton>("rdb_Usztywn_")->isChecked());
        QVERIFY(!K<QRadioButton>("rdb_Nieusztywn_")->isChecked());
        QVERIFY(!K<QCheckBox>("chb_K1_K2_")->isChecked());
        // One pair of edits serves two quantities; the captions tell which. They read teta1 and
        // teta2 while the k1/k2 box is unchecked, and Opcja_K1_K2 follows the switch.
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("teta1 [rad]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("teta2 [rad]"));
        // A checked box means that there is no transverse load, so the M0e edit and its caption
        // are disabled while the value stays readable.
        QVERIFY(K<QCheckBox>("chb_M0e_")->isChecked());
        QVERIFY(!E("lbe_M0e_")->isEnabled());
        QVERIFY(!Opis("lbe_M0e_")->isEnabled());
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("0"));
        // The captions at the start are not the ones a reset writes. MEde, for example, has two
        // spaces after the equals sign here and one after a reset, so Poczatkowe and Wyzerowane
        // can't stand in for each other.
        QCOMPARE(Podpisy(), Poczatkowe);
        for (const char *n : Wyniki)
            QVERIFY2(L(n)->isVisible(), n);
        for (const char *n : {"lbl_tekst_MNS_", "lbl_tekst_MNK_", "lbl_lambda1_", "lbl_lambda2_",
                              "lbl_lim_symbol_", "lbl_nierownosc_"})
            QVERIFY2(L(n)->isVisible(), n);
        // The leading space is part of the text. After the calculations in this class the label
        // reads "<=" without one, which makes the starting state easy to tell apart.
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral(" >"));
        QCOMPARE(L("lbl_lambda1_")->text(), QStringLiteral("λ"));
        QCOMPARE(L("lbl_lambda2_")->text(), QStringLiteral("λ"));
        QCOMPARE(L("lbl_lim_symbol_")->text(), QStringLiteral("lim"));
        // One bar row: number 1 and three cells "0".
        QCOMPARE(E("lbe_licz_pret_")->text(), QStringLiteral("1"));
        // The count can't be typed. It changes through the arrows or the cursor keys, which keep
        // it between 1 and 50.
        QVERIFY(E("lbe_licz_pret_")->isReadOnly());
        QVERIFY(L("lbl_pret_1")->isVisible());
        QCOMPARE(L("lbl_pret_1")->text(), QStringLiteral("1"));
        for (int j = 1; j <= 3; ++j) {
            QVERIFY(E(Komorka(1, j))->isVisible());
            QCOMPARE(E(Komorka(1, j))->text(), QStringLiteral("0"));
            QCOMPARE(E(Komorka(1, j))->alignment(), Qt::AlignCenter);
        }
        // Rows are made as the count reaches them, so row 2 may not exist yet. Pokazana is asked
        // here instead of isVisible() on a widget that has to be there.
        QVERIFY(!Pokazana("lbl_pret_2"));
        QVERIFY(!Pokazana(Komorka(2, 1)));
        QVERIFY(K<QPushButton>("btn_Pokaz_")->isDefault());
        QCOMPARE(L("img_LogoZorvan_")->toolTip(), QStringLiteral("Zorvan Tervik, kliknij po info"));
        QCOMPARE(L("img_Polski_")->toolTip(), QStringLiteral("wersja polska"));
        QCOMPARE(L("img_English_")->toolTip(), QStringLiteral("english version"));
        // A QPixmap whose image can't be loaded is null and raises no error, so a picture lost
        // from the resources would otherwise leave just an empty label.
        for (const char *n : {"img_Polski_", "img_English_", "img_LogoZorvan_"})
            QVERIFY2(!L(n)->pixmap().isNull(), n);
    }

    // Coordinates are relative to the parent, so a row holds the parent's name as well. lbe_fck_
    // at (15, 45) in pnl_Beton_, itself at (3, 6), stands at (18, 51) on the sheet; moving a panel
    // therefore changes one row and not those of its children.
    void Miejsca_Kontrolek_data() {
        QTest::addColumn<QString>("rodzic");
        QTest::addColumn<QRect>("miejsce");
        const auto w = [](const char *nazwa, const char *rodzic, QRect r) {
            QTest::newRow(nazwa) << QString::fromLatin1(rodzic) << r;
        };
        // The tabs start at y = 5 and are 463 high, so they end at 468 and leave 7 pixels of the
        // 475 below them.
        w("pgc_Zakladki_", "obszar_", {5, 5, 400, 463});
        // The panels and the two file buttons have the rectangle's sheet as parent because that
        // tab is open at the start. They move to another sheet when its tab is clicked, so these
        // five rows hold for the first tab.
        w("pnl_Beton_", "tsh_Prostokat_", {3, 6, 110, 420});
        w("pnl_Stal_", "tsh_Prostokat_", {125, 6, 260, 350});
        w("pnl_Usztywn_", "tsh_Prostokat_", {125, 362, 260, 35});
        w("btn_Wczytaj_", "tsh_Prostokat_", {167, 403, 75, 25});
        w("btn_Zapisz_", "tsh_Prostokat_", {282, 403, 75, 25});
        w("lbe_fck_", "pnl_Beton_", {15, 45, 80, 21});
        w("lbe_wsp_", "pnl_Beton_", {15, 90, 80, 21});
        w("lbe_bd1_", "pnl_Beton_", {15, 145, 80, 21});
        w("lbe_h_", "pnl_Beton_", {15, 192, 80, 21});
        w("lbe_bs_", "pnl_Beton_", {15, 240, 80, 21});
        w("lbe_t1_", "pnl_Beton_", {15, 288, 80, 21});
        w("lbe_bd2_", "pnl_Beton_", {15, 336, 80, 21});
        w("lbe_t2_", "pnl_Beton_", {15, 384, 80, 21});
        // The same rectangle as lbe_bd1_ on purpose; if one of the two moves, the other has to
        // move with it.
        w("lbe_r_", "pnl_Beton_", {15, 145, 80, 21});
        w("lbe_fyd_", "pnl_Stal_", {36, 45, 80, 21});
        w("lbe_Es_", "pnl_Stal_", {143, 45, 80, 21});
        w("lbe_licz_pret_", "pnl_Stal_", {36, 90, 80, 21});
        // The arrows touch the count field: it starts at 36 and is 80 wide, so they begin at 116.
        w("upd_licz_pret_", "pnl_Stal_", {116, 90, 15, 21});
        w("btn_Pokaz_", "pnl_Stal_", {143, 90, 80, 21});
        w("scb_Prety_", "pnl_Stal_", {7, 145, 245, 200});
        w("rdb_Usztywn_", "pnl_Usztywn_", {10, 9, 120, 17});
        w("rdb_Nieusztywn_", "pnl_Usztywn_", {130, 9, 120, 17});
        w("gbx_Dane_", "obszar_", {410, 5, 573, 130});
        w("chb_K1_K2_", "gbx_Dane_", {30, 20, 200, 17});
        w("lbe_M01_", "gbx_Dane_", {5, 60, 80, 21});
        w("lbe_M02_", "gbx_Dane_", {5, 105, 80, 21});
        w("lbe_Teta1_K1_", "gbx_Dane_", {101, 60, 80, 21});
        w("lbe_Teta2_K2_", "gbx_Dane_", {101, 105, 80, 21});
        w("lbe_L_", "gbx_Dane_", {197, 60, 80, 21});
        w("lbe_NEd_", "gbx_Dane_", {197, 105, 80, 21});
        w("lbe_Md_Mc_", "gbx_Dane_", {293, 60, 80, 21});
        w("lbe_pelz_", "gbx_Dane_", {293, 104, 80, 21});
        w("btn_Obliczenia_", "gbx_Dane_", {483, 95, 75, 25});
        w("chb_M0e_", "gbx_Dane_", {400, 20, 160, 17});
        w("lbe_M0e_", "gbx_Dane_", {480, 60, 80, 21});
        w("pnl_Przekroj_", "obszar_", {410, 138, 380, 330});
        // One pixel is left for the frame on each side: 380 x 330 less 2 in both directions gives
        // 378 x 328.
        w("img_Przekroj_", "pnl_Przekroj_", {1, 1, 378, 328});
        w("gbx_Wyniki_", "obszar_", {805, 150, 180, 250});
        w("pnl_Polski_", "obszar_", {805, 413, 56, 26});
        w("pnl_English_", "obszar_", {805, 442, 56, 26});
        w("pnl_LogoZorvan_", "obszar_", {870, 412, 116, 56});
        // A margin of 3 pixels on each side: 116 x 56 less 6 in both directions gives 110 x 50.
        w("img_LogoZorvan_", "pnl_LogoZorvan_", {3, 3, 110, 50});
    }

    // The parent is compared before the geometry, as equal coordinates in another panel would be
    // another place on the screen. Hidden edits are measured too, since a widget keeps its
    // geometry while hidden.
    void Miejsca_Kontrolek() {
        QFETCH(QString, rodzic);
        QFETCH(QRect, miejsce);
        QWidget *w = K(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(w->parentWidget()->objectName(), rodzic);
        QCOMPARE(w->geometry(), miejsce);
    }

    // Labels are pinned by their upper left corner and their text. The size is left out, so a row
    // says nothing of the label's width or height.
    void Miejsca_Etykiet_data() {
        QTest::addColumn<QString>("rodzic");
        QTest::addColumn<QPoint>("miejsce");
        QTest::addColumn<QString>("napis");
        // The text comes in as a QString, so the literals with "λ" and Polish letters are
        // converted from UTF-8 at the call.
        const auto w = [](const char *nazwa, const char *rodzic, QPoint p, const QString &napis) {
            QTest::newRow(nazwa) << QString::fromLatin1(rodzic) << p << napis;
        };
        w("lbl_Beton_", "pnl_Beton_", {38, 8}, "Beton");
        w("lbl_Stal_", "pnl_Stal_", {119, 8}, "Stal");
        w("lbl_num_pret_", "pnl_Stal_", {15, 126}, "nr");
        w("lbl_wspX_", "pnl_Stal_", {53, 126}, "X [m]");
        w("lbl_wspY_", "pnl_Stal_", {113, 126}, "Y [m]");
        w("lbl_pole_", "pnl_Stal_", {163, 126}, "pole [cm2]");
        w("lbl_lambda1_", "gbx_Wyniki_", {50, 20}, "λ");
        w("lbl_nierownosc_", "gbx_Wyniki_", {70, 20}, " >");
        w("lbl_lambda2_", "gbx_Wyniki_", {105, 20}, "λ");
        w("lbl_lim_symbol_", "gbx_Wyniki_", {115, 25}, "lim");
        w("lbl_tekst_MNS_", "gbx_Wyniki_", {18, 50}, "Metoda nominalnej sztywności");
        // One space after the equals sign here and two in the five captions below. The compare is
        // exact, so the difference belongs to the expected starting texts.
        w("lbl_MNS_Med1_", "gbx_Wyniki_", {30, 75}, "MEd1 = 0,00 kNm");
        w("lbl_MNS_Med2_", "gbx_Wyniki_", {30, 100}, "MEd2 =  0,00 kNm");
        w("lbl_MNS_Mede_", "gbx_Wyniki_", {30, 125}, "MEde =  0,00 kNm");
        w("lbl_tekst_MNK_", "gbx_Wyniki_", {18, 150}, "Metoda nominalnej krzywizny");
        w("lbl_MNK_Med1_", "gbx_Wyniki_", {30, 175}, "MEd1 =  0,00 kNm");
        w("lbl_MNK_Med2_", "gbx_Wyniki_", {30, 200}, "MEd2 =  0,00 kNm");
        w("lbl_MNK_Mede_", "gbx_Wyniki_", {30, 225}, "MEde =  0,00 kNm");
    }

    void Miejsca_Etykiet() {
        QFETCH(QString, rodzic);
        QFETCH(QPoint, miejsce);
        QFETCH(QString, napis);
        QLabel *l = L(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(l->parentWidget()->objectName(), rodzic);
        QCOMPARE(l->pos(), miejsce);
        QCOMPARE(l->text(), napis);
    }

    // Gives the caption and the starting text for each edit outside the bar table. Numbers are
    // written with a decimal comma, as the window shows them. The hidden edits are listed too, so
    // their defaults are pinned before a tab brings them up.
    void Edycje_Z_Opisami_data() {
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("tekst");
        // Each entry nests two pairs: the object name, then the caption with the text. The name
        // becomes the row's tag.
        const std::pair<const char *, std::pair<const char *, const char *>> wiersze[] = {
            {"lbe_fck_", {"fck [MPa]", "50"}},
            {"lbe_wsp_", {"częściowy wsp.", "1,4"}},
            {"lbe_bd1_", {"b [m]", "0,4"}},
            {"lbe_h_", {"h [m]", "0,6"}},
            {"lbe_bs_", {"bs [m]", "0,2"}},
            {"lbe_t1_", {"t1 [m]", "0,1"}},
            {"lbe_bd2_", {"bd2 [m]", "0,4"}},
            {"lbe_t2_", {"t2 [m]", "0,1"}},
            {"lbe_r_", {"r [m]", "0,3"}},
            {"lbe_fyd_", {"fyd [MPa]", "435"}},
            {"lbe_Es_", {"Es [GPa]", "200"}},
            {"lbe_licz_pret_", {"liczba prętów", "1"}},
            {"lbe_M01_", {"M01 [kNm]", "10"}},
            {"lbe_M02_", {"M02 [kNm]", "30"}},
            {"lbe_Teta1_K1_", {"teta1 [rad]", "0,1"}},
            {"lbe_Teta2_K2_", {"teta2 [rad]", "0,1"}},
            {"lbe_L_", {"L [m]", "5"}},
            {"lbe_NEd_", {"NEd [kN]", "300"}},
            {"lbe_Md_Mc_", {"M0Eqp / M0Ed", "0,7"}},
            {"lbe_pelz_", {"wsp. pełzania", "1,5"}},
            {"lbe_M0e_", {"M0e [kNm]", "0"}}};
        // The captions contain letters outside Latin-1, such as those of "liczba prętów", so they
        // go through fromUtf8.
        for (const auto &[nazwa, w] : wiersze)
            QTest::newRow(nazwa) << QString::fromUtf8(w.first) << QString::fromUtf8(w.second);
    }

    void Edycje_Z_Opisami() {
        QFETCH(QString, opis);
        QFETCH(QString, tekst);
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag());
        QLineEdit *e = E(nazwa);
        QCOMPARE(e->text(), tekst);
        QCOMPARE(e->alignment(), Qt::AlignCenter);
        QCOMPARE(Opis(nazwa)->text(), opis);
        // The caption stands above its edit, left-aligned with it.
        QCOMPARE(Opis(nazwa)->x(), e->x());
        // QRect::bottom() is y + height - 1, so a difference of 4 leaves three free pixels. A
        // caption at y = 28 with a height of 14 has its bottom at 41, and its edit starts at 45.
        QCOMPARE(Opis(nazwa)->geometry().bottom() + 4, e->y());
    }

    // Sends real Tab keys and reads where the focus lands. A key goes to whatever holds the focus
    // at that moment, so the steps form one chain and a wrong stop shows at the very next compare.
    void Kolejnosc_Tabulatora() {
        // Tab moves through the concrete panel, then the steel panel.
        E("lbe_fck_")->setFocus();
        // On the rectangle's sheet h is followed directly by fyd, because Qt skips the hidden
        // dimension edits. The count field is read-only but still takes the focus.
        const char *kolejne[] = {"lbe_wsp_", "lbe_bd1_",       "lbe_h_",    "lbe_fyd_",
                                 "lbe_Es_",  "lbe_licz_pret_", "btn_Pokaz_"};
        for (const char *n : kolejne) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        }
        // In the data group: the check box, then the edits column by column.
        K("chb_K1_K2_")->setFocus();
        // Downwards first, then to the next column: M01 and M02 at x = 5, then the two edits at x
        // = 101. The disabled M0e edit is no stop.
        const char *dane[] = {"lbe_M01_",        "lbe_M02_", "lbe_Teta1_K1_", "lbe_Teta2_K2_",
                              "lbe_L_",          "lbe_NEd_", "lbe_Md_Mc_",    "lbe_pelz_",
                              "btn_Obliczenia_", "chb_M0e_"};
        for (const char *n : dane) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        }
        // The bar cells row by row inside the steel panel, after "Pokaż
        // przekrój", rows made as the count reaches them included, in both
        // directions; after them the bracing.
        Ustaw_Liczbe(3);
        K("btn_Pokaz_")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), Komorka(1, 1));
        // k counts the nine cells from 0, row by row: k / 3 + 1 is the row and k % 3 + 1 the
        // column. k = 2 is cell (1, 3), k = 3 is (2, 1), and k = 8 is (3, 3).
        for (int k = 1; k < 9; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), Komorka(k / 3 + 1, k % 3 + 1));
        }
        // The loop above ended at k = 8, so the first step back lands on k = 7, the cell (3, 2),
        // and the last on the cell (1, 1).
        for (int k = 7; k >= 0; --k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), Komorka(k / 3 + 1, k % 3 + 1));
        }
        E(Komorka(3, 3))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Just the prefix is compared, so either radio button may take the focus when Tab leaves
        // the last cell.
        QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("rdb_")));
        // The box around the cells takes no focus of its own.
        QCOMPARE(K("scb_Prety_")->focusPolicy(), Qt::NoFocus);
    }

    // The number is a tab on which the edit is visible, as a hidden widget can't be clicked. The
    // I-section, tab 2, shows the flange edits, and the circle, tab 3, is the one sheet with r.
    // The count field and M0e are left out because a click there keeps the results.
    void Klik_Zeruje_Wyniki_data() {
        QTest::addColumn<int>("zakladka");
        const std::pair<const char *, int> wiersze[] = {
            {"lbe_fck_", 0},     {"lbe_wsp_", 0},      {"lbe_bd1_", 0},      {"lbe_h_", 0},
            {"lbe_bs_", 2},      {"lbe_t1_", 2},       {"lbe_bd2_", 2},      {"lbe_t2_", 2},
            {"lbe_r_", 3},       {"lbe_fyd_", 0},      {"lbe_Es_", 0},       {"lbe_M01_", 0},
            {"lbe_M02_", 0},     {"lbe_Teta1_K1_", 0}, {"lbe_Teta2_K2_", 0}, {"lbe_L_", 0},
            {"lbe_NEd_", 0},     {"lbe_Md_Mc_", 0},    {"lbe_pelz_", 0},     {"edt_pret_1_1", 0},
            {"edt_pret_1_2", 0}, {"edt_pret_1_3", 0}};
        for (const auto &[nazwa, zakladka] : wiersze)
            QTest::newRow(nazwa) << zakladka;
    }

    void Klik_Zeruje_Wyniki() {
        QFETCH(int, zakladka);
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag());
        // The tab has to come before the calculation, since changing the tab resets the results by
        // itself.
        Klik_Zakladke(zakladka);
        Oblicz();
        const QStringList wyniki = Podpisy();
        // Without real results here, the compare with Wyzerowane after the click would pass even
        // if the click did nothing.
        QVERIFY(wyniki[0] != Wyzerowane[0]);
        // Which captions are visible depends on the calculation, so it is recorded now and
        // compared after the click instead of being written as fixed values.
        const QList<bool> widoczne = {L("lbl_MNS_Mede_")->isVisible(),
                                      L("lbl_MNK_Med1_")->isVisible()};
        // Reaching the edit with the keyboard and typing keeps the results.
        QLineEdit *e = E(nazwa);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("7"));
        QCOMPARE(Podpisy(), wyniki);
        // A mouse click resets the six captions and nothing else.
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(Podpisy(), Wyzerowane);
        // The sign still shows the outcome of the calculation. A reset by click clears the numbers
        // and leaves the comparison standing.
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        QCOMPARE((QList<bool>{L("lbl_MNS_Mede_")->isVisible(), L("lbl_MNK_Med1_")->isVisible()}),
                 widoczne);
        // Visible at the start, this heading stays hidden after the click, so a reset does not
        // bring back the window's first look.
        QVERIFY(!L("lbl_tekst_MNS_")->isVisible());
    }

    // Complements the test above: focus arrives by a real Tab key and the text is replaced, and
    // the results still stand. A reset tied to focus or to a text change would fail here.
    void Tabulator_I_Pisanie_Nie_Zeruja() {
        Oblicz();
        const QStringList wyniki = Podpisy();
        E("lbe_fck_")->setFocus();
        QTest::keyClick(E("lbe_fck_"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), E("lbe_wsp_"));
        QTest::keyClicks(E("lbe_wsp_"), QStringLiteral("1,5"));
        // A QLineEdit entered with Tab selects its whole text, so typing replaces "1,4" instead of
        // adding to it.
        QCOMPARE(E("lbe_wsp_")->text(), QStringLiteral("1,5"));
        QCOMPARE(Podpisy(), wyniki);
        // Neither a click into the count field nor into M0e resets.
        Klik(QStringLiteral("chb_M0e_"));
        QTest::mouseClick(E("lbe_M0e_"), Qt::LeftButton);
        QTest::mouseClick(E("lbe_licz_pret_"), Qt::LeftButton);
        QCOMPARE(Podpisy(), wyniki);
    }

    // The two lists in a row divide the seven dimension edits between them, for example four shown
    // and three hidden for the T-section. A new dimension edit has to be entered in one of the
    // lists of each row.
    void Zakladki_data() {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QString>("napis");
        QTest::addColumn<QString>("opis_bd1");
        QTest::addColumn<QString>("opis_t1");
        QTest::addColumn<QStringList>("widoczne");
        QTest::addColumn<QStringList>("ukryte");
        QTest::newRow("Teownik") << 1 << "Teownik"
                                 << "bd [m]"
                                 << "t [m]"
                                 << QStringList{"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_"}
                                 << QStringList{"lbe_bd2_", "lbe_t2_", "lbe_r_"};
        QTest::newRow("Dwuteownik")
            << 2 << "Dwuteownik"
            << "bd1 [m]"
            << "t1 [m]"
            << QStringList{"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"}
            << QStringList{"lbe_r_"};
        // The circle hides both edits whose captions are given. The texts expected here are the
        // ones the T-section shows, and that tab is clicked just before.
        QTest::newRow("Kolo") << 3 << "Koło"
                              << "bd [m]"
                              << "t [m]" << QStringList{"lbe_r_"}
                              << QStringList{"lbe_bd1_", "lbe_h_",   "lbe_bs_",
                                             "lbe_t1_",  "lbe_bd2_", "lbe_t2_"};
        QTest::newRow("Prostokat")
            << 0 << "Prostokąt"
            << "b [m]"
            << "t [m]" << QStringList{"lbe_bd1_", "lbe_h_"}
            << QStringList{"lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_", "lbe_r_"};
    }

    // Goes from one tab with results standing to the tab of the row, then checks the stored type,
    // the reset, the place of the shared panels, the captions and which edits are shown.
    void Zakladki() {
        QFETCH(int, indeks);
        QFETCH(QString, napis);
        QFETCH(QString, opis_bd1);
        QFETCH(QString, opis_t1);
        QFETCH(QStringList, widoczne);
        QFETCH(QStringList, ukryte);
        // Start from the T-section, so that every row is reached by a change.
        Klik_Zakladke(indeks == 1 ? 2 : 1);
        Oblicz();
        // Shows that there is something to reset, so that the compare after the second tab click
        // means a reset and not an untouched window.
        QVERIFY(Podpisy() != Wyzerowane);
        Klik_Zakladke(indeks);
        auto *zakladki = K<QTabWidget>("pgc_Zakladki_");
        QCOMPARE(zakladki->currentIndex(), indeks);
        QCOMPARE(zakladki->tabText(indeks), napis);
        QCOMPARE(int{okno_->Projekt().Stan.Typ_Przekroju}, indeks);
        QCOMPARE(Podpisy(), Wyzerowane);
        // The shared panels stand on the active sheet, at the same places.
        for (const char *n :
             {"pnl_Beton_", "pnl_Stal_", "pnl_Usztywn_", "btn_Wczytaj_", "btn_Zapisz_"}) {
            QCOMPARE(K(n)->parentWidget(), zakladki->currentWidget());
            // QWidget::setParent hides the widget it moves, so a panel put on the new sheet
            // without being shown again would fail here.
            QVERIFY2(K(n)->isVisible(), n);
        }
        QCOMPARE(K("pnl_Stal_")->pos(), QPoint(125, 6));
        QCOMPARE(Opis("lbe_bd1_")->text(), opis_bd1);
        QCOMPARE(Opis("lbe_t1_")->text(), opis_t1);
        for (const QString &n : widoczne)
            QVERIFY2(E(n)->isVisible() && Opis(n)->isVisible(), qPrintable(n));
        for (const QString &n : ukryte)
            QVERIFY2(!E(n)->isVisible() && !Opis(n)->isVisible(), qPrintable(n));
        QVERIFY(E("lbe_fck_")->isVisible() && E("lbe_wsp_")->isVisible());
    }

    // Goes 1, 2, 1, 0, so the captions are checked on the way to the I-section and on the way
    // back. The rectangle changes the bd1 caption to "b [m]", while t1, hidden there, still reads
    // "t [m]".
    void Zakladki_Zmieniaja_Opisy() {
        Klik_Zakladke(1);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        Klik_Zakladke(2);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd1 [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t1 [m]"));
        Klik_Zakladke(1);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("bd [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        Klik_Zakladke(0);
        QCOMPARE(Opis("lbe_bd1_")->text(), QStringLiteral("b [m]"));
        QCOMPARE(Opis("lbe_t1_")->text(), QStringLiteral("t [m]"));
        // Hidden edits keep their texts.
        E("lbe_bs_")->setText(QStringLiteral("0,25"));
        Klik_Zakladke(3);
        Klik_Zakladke(1);
        QCOMPARE(E("lbe_bs_")->text(), QStringLiteral("0,25"));
    }

    // Switching the box changes what the two numbers mean, from rotations in radians to factors
    // without a unit. A value typed for one must not be read as the other, so both edits go back
    // to "0,1" in either direction.
    void Opcja_K1_K2() {
        Oblicz();
        // Two values that differ from "0,1" and from each other, so the return to the default is
        // shown for both edits.
        E("lbe_Teta1_K1_")->setText(QStringLiteral("0,5"));
        E("lbe_Teta2_K2_")->setText(QStringLiteral("0,7"));
        Klik(QStringLiteral("chb_K1_K2_"));
        QVERIFY(okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("k1 [-]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("k2 [-]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("0,1"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("0,1"));
        QCOMPARE(Podpisy(), Wyzerowane);
        // A second calculation is needed, because the first switch has already reset the captions
        // and the second could not be seen to do it.
        Oblicz();
        E("lbe_Teta1_K1_")->setText(QStringLiteral("2"));
        Klik(QStringLiteral("chb_K1_K2_"));
        QVERIFY(!okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("teta1 [rad]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("teta2 [rad]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("0,1"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("0,1"));
        QCOMPARE(Podpisy(), Wyzerowane);
    }

    // The flag is the reverse of the edit's state: box checked, flag true, edit disabled. Unlike
    // the k1/k2 box, this one keeps both the typed value and the results standing.
    void Opcja_M0e() {
        Oblicz();
        const QStringList wyniki = Podpisy();
        // setText works on a disabled edit, so the value is in place before the box is touched and
        // has to survive both clicks.
        E("lbe_M0e_")->setText(QStringLiteral("15"));
        Klik(QStringLiteral("chb_M0e_"));
        QVERIFY(!okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego);
        QVERIFY(E("lbe_M0e_")->isEnabled());
        QVERIFY(Opis("lbe_M0e_")->isEnabled());
        QCOMPARE(Podpisy(), wyniki);
        Klik(QStringLiteral("chb_M0e_"));
        QVERIFY(okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego);
        QVERIFY(!E("lbe_M0e_")->isEnabled());
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("15"));
        QCOMPARE(Podpisy(), wyniki);
    }

    // Follows the choice from braced to unbraced and back. MEde is hidden for an unbraced column
    // in both methods and returns with the braced one, at the click itself and without a new
    // calculation.
    void Slup_Usztywniony_Lub_Nie() {
        Oblicz();
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        QVERIFY(!okno_->Projekt().Stan.Usztywniony);
        QVERIFY(!L("lbl_MNS_Mede_")->isVisible());
        QVERIFY(!L("lbl_MNK_Mede_")->isVisible());
        QCOMPARE(Podpisy(), Wyzerowane);
        // A click on the choice already made changes nothing.
        E("lbe_Teta1_K1_")->setText(QStringLiteral("0"));
        E("lbe_Teta2_K2_")->setText(QStringLiteral("0"));
        Oblicz();
        QCOMPARE(L("lbl_nierownosc_")->text(), QStringLiteral("<="));
        const QStringList wyniki = Podpisy();
        Klik(QStringLiteral("rdb_Nieusztywn_"));
        // A radio button that is already checked still emits clicked() when pressed, so a reset
        // tied to that signal alone would clear the results here.
        QCOMPARE(Podpisy(), wyniki);
        Klik(QStringLiteral("rdb_Usztywn_"));
        QVERIFY(okno_->Projekt().Stan.Usztywniony);
        QVERIFY(L("lbl_MNS_Mede_")->isVisible());
        QVERIFY(L("lbl_MNK_Mede_")->isVisible());
        QCOMPARE(L("lbl_MNS_Mede_")->text(), QStringLiteral("MEde = 0,00 kNm"));
        QCOMPARE(Podpisy(), Wyzerowane);
    }

    // The messages add up in the list. Comparing the whole list shows the right text and also that
    // no other message came.
    void Logo() {
        Klik(QStringLiteral("img_LogoZorvan_"));
        QCOMPARE(d_.komunikaty, QStringList{Tx(TTekst::Informacja, 0)});
        Klik(QStringLiteral("img_English_"));
        Klik(QStringLiteral("img_LogoZorvan_"));
        QCOMPARE(d_.komunikaty,
                 (QStringList{Tx(TTekst::Informacja, 0), Tx(TTekst::Informacja, 1)}));
        // If the two languages had the same text, the compares above would pass with the language
        // ignored.
        QVERIFY(Tx(TTekst::Informacja, 0) != Tx(TTekst::Informacja, 1));
        d_.komunikaty.clear();
    }

    // An arrow held down repeats, as a platform up-down does (after 400 ms,
    // then every 50 ms); the release stops it. Tested with delays of 1 ms:
    // the steps come as fast as the events run, without a wait that a busy
    // machine could outlast.
    void Strzalka_Przytrzymana_Powtarza() {
        auto *upd = okno_->findChild<TUpDown *>(QStringLiteral("upd_licz_pret_"));
        // Ends the test before a null pointer is used in case the control is not found under this
        // name and type.
        QVERIFY(upd);
        // The usual delays are read before they are shortened, as afterwards they could not be
        // seen.
        QCOMPARE(upd->Opoznienie_Pierwsze(), 400);
        QCOMPARE(upd->Opoznienie_Kolejne(), 50);
        upd->Ustaw_Opoznienia(1, 1);
        // The control is 15 wide and 21 high, so (7, 4) lies in the middle of its upper half, on
        // the arrow that counts up.
        QTest::mousePress(upd, Qt::LeftButton, {}, QPoint(7, 4));
        // The first step comes with the press itself, before a timer has run: the count goes from
        // 1 to 2.
        QCOMPARE(Liczba_Pretow(), 2);
        // The macro keeps the events running while it waits, so the repeats can arrive, and it
        // stops once the count is 6 or more. The message gives the count reached.
        QTRY_VERIFY2(Liczba_Pretow() >= 6, qPrintable(QString::number(Liczba_Pretow())));
        QTest::mouseRelease(upd, Qt::LeftButton, {}, QPoint(7, 4));
        // How many steps came in is not known beforehand, so the count after the release is taken
        // as the measure.
        const int po_puszczeniu = Liczba_Pretow();
        // Released: no step follows, however long the events run.
        QTest::qWait(20);
        QCOMPARE(Liczba_Pretow(), po_puszczeniu);
        QCOMPARE(Podpisy(), Wyzerowane);
        // Held at the top it stops at 50.
        QTest::mousePress(upd, Qt::LeftButton, {}, QPoint(7, 4));
        // The count has to climb over all remaining rows, each made on the way, so the wait may
        // last ten seconds instead of the macro's usual five.
        QTRY_COMPARE_WITH_TIMEOUT(Liczba_Pretow(), 50, 10000);
        QTest::mouseRelease(upd, Qt::LeftButton, {}, QPoint(7, 4));
    }

    // Walks the whole range in single steps. At both limits the arrow has no effect at all, which
    // is shown with results standing: they are compared unchanged at 1 and again at 50.
    void Liczba_Pretow_Od_1_Do_50() {
        Oblicz();
        // At 1 the lower arrow does nothing, not even the results reset.
        const QStringList wyniki = Podpisy();
        Strzalka(false);
        QCOMPARE(Liczba_Pretow(), 1);
        QCOMPARE(Podpisy(), wyniki);
        for (int n = 2; n <= 50; ++n) {
            Strzalka(true);
            QCOMPARE(Liczba_Pretow(), n);
            QVERIFY(L(QStringLiteral("lbl_pret_%1").arg(n))->isVisible());
            QVERIFY(E(Komorka(n, 3))->isVisible());
            // Row n + 1 must not show yet. The condition leaves out n = 50, which has no next row.
            if (n < 50) QVERIFY(!Pokazana(Komorka(n + 1, 1)));
        }
        QCOMPARE(Podpisy(), Wyzerowane);
        Oblicz();
        const QStringList przy50 = Podpisy();
        Strzalka(true);
        QCOMPARE(Liczba_Pretow(), 50);
        QCOMPARE(Podpisy(), przy50);
        // Row 50 at its place; the scroll box reaches it.
        QCOMPARE(L("lbl_pret_50")->pos(), QPoint(5, 1086));
        QCOMPARE(L("lbl_pret_50")->text(), QStringLiteral("50"));
        // The columns begin at 60 * j - 30, so at 30, 90 and 150. The cells are 50 wide, which
        // leaves 10 pixels between them, and the row's number stands 3 pixels lower than their top
        // edge.
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(E(Komorka(50, j))->geometry(), QRect(60 * j - 30, 1083, 50, 21));
        auto *przewijanie = K<QScrollArea>("scb_Prety_");
        przewijanie->ensureWidgetVisible(E(Komorka(50, 3)));
        // The last row ends at 1083 + 21 = 1104 and the box is 200 high, so the position has to
        // reach at least 904 to show it whole. The bound also rules out a bar that has no range
        // and stands at its maximum of 0.
        QVERIFY(przewijanie->verticalScrollBar()->value() > 800);
        QCOMPARE(przewijanie->verticalScrollBar()->value(),
                 przewijanie->verticalScrollBar()->maximum());
        // visibleRegion() is cut by the parents, so a height of 21 means that the full cell is in
        // view and not just its upper part.
        QVERIFY(E(Komorka(50, 3))->visibleRegion().boundingRect().height() == 21);
    }

    // Rows beyond the count are hidden, not deleted. Texts typed in rows 4 and 5 survive the way
    // down to 3 and are back when the count returns to 5.
    void Liczba_Pretow_Ukrywa_I_Zachowuje() {
        Ustaw_Liczbe(5);
        E(Komorka(4, 1))->setText(QStringLiteral("0,1"));
        E(Komorka(5, 3))->setText(QStringLiteral("2,5"));
        Oblicz();
        Strzalka(false);
        QCOMPARE(Podpisy(), Wyzerowane);
        // The first step down proved the reset; this second one brings the count to 3, so two
        // filled rows are hidden at once.
        Strzalka(false);
        QCOMPARE(Liczba_Pretow(), 3);
        for (int i = 4; i <= 5; ++i) {
            QVERIFY(!L(QStringLiteral("lbl_pret_%1").arg(i))->isVisible());
            for (int j = 1; j <= 3; ++j)
                QVERIFY(!E(Komorka(i, j))->isVisible());
        }
        QVERIFY(E(Komorka(3, 3))->isVisible());
        Ustaw_Liczbe(5);
        QCOMPARE(E(Komorka(4, 1))->text(), QStringLiteral("0,1"));
        QCOMPARE(E(Komorka(5, 3))->text(), QStringLiteral("2,5"));
        QVERIFY(E(Komorka(5, 3))->isVisible());
        // The cursor keys in the count field step the count too.
        E("lbe_licz_pret_")->setFocus();
        // The field is read-only for typing, yet Up and Down act on it: 5 becomes 6, then two
        // steps down give 4 and hide row 5.
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Up);
        QCOMPARE(Liczba_Pretow(), 6);
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Down);
        QTest::keyClick(E("lbe_licz_pret_"), Qt::Key_Down);
        QCOMPARE(Liczba_Pretow(), 4);
        QVERIFY(!E(Komorka(5, 1))->isVisible());
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoUklad>(argc, argv);
}

#include "test_okno_uklad.moc"
