// The language switch: every caption of the text table in both languages, and
// captions that fit their controls.
#include "tests/okno/pomocnicze_okna.hpp"

using namespace trevana;
using namespace testy;

// Every slot runs between init() and cleanup() on a window of its own, so the slots do not depend
// on their order. cleanup() fails a slot that leaves a recorded message box behind; a test that
// expects one has to take it off the list.
class TestOknoJezyk : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Jezyk_Angielski_I_Polski() {
        // A calculated example puts real text in the result labels, so a language switch that
        // reset or recomputed them differently would show.
        Przyklad("0", "20");
        Oblicz();
        const QStringList wyniki = Podpisy();
        QVERIFY(L("lbl_MNS_Mede_")->isVisible());
        // These captions are read before the first switch and must come back unchanged after each
        // one.
        const QStringList opisy_bez_tlumaczenia = {
            Opis("lbe_fck_")->text(), Opis("lbe_Teta1_K1_")->text(), L("lbl_wspX_")->text(),
            L("lbl_num_pret_")->text()};
        // English comes first because the window starts in Polish: both clicks then change the
        // language, and the second proves the way back. The value j is at once the index into the
        // text table and the number expected from Jezyk().
        for (std::uint8_t j : {std::uint8_t{1}, std::uint8_t{0}}) {
            Klik(j ? QStringLiteral("img_English_") : QStringLiteral("img_Polski_"));
            QCOMPARE(okno_->Jezyk(), j);
            QCOMPARE(QCoreApplication::applicationName(), Tx(TTekst::Tytul_Aplikacji, j));
            // Qt falls back to the application name while no display name is set, so a display
            // name left in one language would fail here.
            QCOMPARE(QGuiApplication::applicationDisplayName(),
                     QCoreApplication::applicationName());
            QCOMPARE(okno_->windowTitle(), Tx(TTekst::Tytul_Okna, j));
            QCOMPARE(K<QPushButton>("btn_Obliczenia_")->text(), Tx(TTekst::btn_Obliczenia_, j));
            QCOMPARE(K<QGroupBox>("gbx_Dane_")->title(), Tx(TTekst::gbx_Dane_, j));
            QCOMPARE(K<QGroupBox>("gbx_Wyniki_")->title(), Tx(TTekst::gbx_Wyniki_, j));
            QCOMPARE(L("img_LogoZorvan_")->toolTip(), Tx(TTekst::Podpowiedz_Logo, j));
            QCOMPARE(L("lbl_Beton_")->text(), Tx(TTekst::lbl_Beton_, j));
            QCOMPARE(L("lbl_Stal_")->text(), Tx(TTekst::lbl_Stal_, j));
            QCOMPARE(Opis("lbe_wsp_")->text(), Tx(TTekst::lbe_wsp_, j));
            QCOMPARE(Opis("lbe_licz_pret_")->text(), Tx(TTekst::lbe_licz_pret_, j));
            QCOMPARE(L("lbl_pole_")->text(), Tx(TTekst::lbl_pole_, j));
            QCOMPARE(K<QPushButton>("btn_Pokaz_")->text(), Tx(TTekst::btn_Pokaz_, j));
            QCOMPARE(K<QRadioButton>("rdb_Usztywn_")->text(), Tx(TTekst::rdb_Usztywn_, j));
            QCOMPARE(K<QRadioButton>("rdb_Nieusztywn_")->text(), Tx(TTekst::rdb_Nieusztywn_, j));
            QCOMPARE(K<QPushButton>("btn_Wczytaj_")->text(), Tx(TTekst::btn_Wczytaj_, j));
            QCOMPARE(K<QPushButton>("btn_Zapisz_")->text(), Tx(TTekst::btn_Zapisz_, j));
            QCOMPARE(K<QCheckBox>("chb_K1_K2_")->text(), Tx(TTekst::chb_K1_K2_, j));
            QCOMPARE(K<QCheckBox>("chb_M0e_")->text(), Tx(TTekst::chb_M0e_, j));
            QCOMPARE(Opis("lbe_pelz_")->text(), Tx(TTekst::lbe_pelz_, j));
            QCOMPARE(L("lbl_tekst_MNS_")->text(), Tx(TTekst::lbl_tekst_MNS_, j));
            QCOMPARE(L("lbl_tekst_MNK_")->text(), Tx(TTekst::lbl_tekst_MNK_, j));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->tabText(i), Q(Tekst_Zakladki(i, j)));
            // The two panel titles also move with the language, as their texts differ in width: 30
            // and 116 in English, 39 and 119 in Polish.
            QCOMPARE(L("lbl_Beton_")->x(), j ? 30 : 39);
            QCOMPARE(L("lbl_Stal_")->x(), j ? 116 : 119);
            // Results, states and untranslated captions stay.
            QCOMPARE(Podpisy(), wyniki);
            QVERIFY(L("lbl_MNS_Mede_")->isVisible() && L("lbl_tekst_MNK_")->isVisible());
            QVERIFY(K<QCheckBox>("chb_K1_K2_")->isChecked());
            // The extra parentheses keep the commas of the braced list from splitting the macro's
            // arguments.
            QCOMPARE((QStringList{Opis("lbe_fck_")->text(), Opis("lbe_Teta1_K1_")->text(),
                                  L("lbl_wspX_")->text(), L("lbl_num_pret_")->text()}),
                     opisy_bez_tlumaczenia);
            // The tooltip of the Polish flag stays Polish in both languages.
            QCOMPARE(L("img_Polski_")->toolTip(), QStringLiteral("wersja polska"));
        }
        // The checks above take their expected texts from the same table as Tx, so literal words
        // are needed to show that the table's second language really is English.
        QCOMPARE(Tx(TTekst::gbx_Wyniki_, 1), QStringLiteral("Results"));
        QCOMPARE(Tx(TTekst::tsh_Prostokat_, 1), QStringLiteral("Rectangle"));
    }

    // Qt's own dialogs and buttons follow the language (with Qt's
    // translations installed); the texts of its errors, which the program's
    // messages quote, do not.
    void Dialogi_Qt_W_Jezyku() {
        // The lookup happens at each call with the translators installed at that moment, so the
        // same question can be repeated after every click.
        const auto t = [](const char *kontekst, const char *tekst) {
            return QCoreApplication::translate(kontekst, tekst);
        };
        // The window is still Polish here, so an untranslated "&Open" means that Qt's catalogue
        // was not found; the test is then skipped, not failed.
        if (t("QFileDialog", "&Open") == QStringLiteral("&Open"))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        QCOMPARE(t("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
        QCOMPARE(t("QIODevice", "No such file or directory"),
                 QStringLiteral("No such file or directory"));
        Klik(QStringLiteral("img_English_"));
        // translate() returns the source text when no translator answers, which is what English
        // should give.
        QCOMPARE(t("QFileDialog", "&Open"), QStringLiteral("&Open"));
        QCOMPARE(t("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        Klik(QStringLiteral("img_Polski_"));
        QCOMPARE(t("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    }

    void Flaga_Polska_Po_Starcie() {
        // Clicking the flag of the language already in use still applies its layout: the title
        // starts at 38 and moves to 39.
        QCOMPARE(L("lbl_Beton_")->x(), 38);
        Klik(QStringLiteral("img_Polski_"));
        QCOMPARE(L("lbl_Beton_")->x(), 39);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        // The start-up results must survive the click, down to their uneven spacing: one space
        // after the first "=", two after the others.
        QCOMPARE(Podpisy(), Poczatkowe);
    }

    void Napisy_Mieszcza_Sie() {
        // In both languages, on every tab: each caption fits its control and
        // each control stays inside its parent.
        for (const char *flaga : {"img_Polski_", "img_English_"}) {
            Klik(QString::fromLatin1(flaga));
            for (int t = 0; t < 4; ++t) {
                // Hidden controls are passed over below, so each tab has to be brought to the
                // front for its own controls to be measured.
                Klik_Zakladke(t);
                for (QAbstractButton *b : okno_->findChildren<QAbstractButton *>()) {
                    if (!b->isVisible() || b->text().isEmpty()) continue;
                    QVERIFY2(b->font().pixelSize() == 11, qPrintable(b->objectName()));
                    // QFontInfo tells which font is really used, while font() only tells which was
                    // asked for. A machine without Tahoma would therefore fail here.
                    QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("Tahoma"));
                    // A push button needs its text plus 6 px, so a text of 60 px asks for 66. For
                    // the other buttons the size hint is used, as it also counts the check or
                    // radio mark.
                    const int potrzeba = qobject_cast<QPushButton *>(b)
                                             ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                                             : b->sizeHint().width();
                    QVERIFY2(potrzeba <= b->width(),
                             qPrintable(b->objectName() + ": " + b->text()));
                }
                for (QLabel *l : okno_->findChildren<QLabel *>()) {
                    if (!l->isVisible()) continue;
                    // The window's font at the sizes of the layout: 11 px,
                    // the relation 16 px, "lim" 13 px.
                    const QString n = l->objectName();
                    const int rozmiar = n == QStringLiteral("lbl_lim_symbol_") ? 13
                                        : n == QStringLiteral("lbl_nierownosc_") ||
                                                n.startsWith(QStringLiteral("lbl_lambda"))
                                            ? 16
                                            : 11;
                    // The panel titles in bold.
                    if (n == QStringLiteral("lbl_Beton_") || n == QStringLiteral("lbl_Stal_"))
                        QVERIFY2(QFontInfo(l->font()).bold(), qPrintable(n));
                    // Labels that show a picture have no text, so their font is not checked.
                    if (l->pixmap().isNull()) {
                        QVERIFY2(l->font().pixelSize() == rozmiar, qPrintable(n));
                        if (!n.startsWith(QStringLiteral("lbl_lambda")))
                            QCOMPARE(QFontInfo(l->font()).family(), QStringLiteral("Tahoma"));
                    }
                    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width() ||
                                 !l->pixmap().isNull(),
                             qPrintable(l->objectName()));
                    // geometry() is given in the parent's coordinates, which makes the parent's
                    // own rect() the right frame to compare with.
                    QVERIFY2(l->parentWidget()->rect().contains(l->geometry()),
                             qPrintable(l->objectName()));
                }
                // Captions do not overlap each other.
                for (QWidget *rodzic : okno_->findChildren<QWidget *>()) {
                    QList<QWidget *> dzieci;
                    // children() lists direct children only. Their geometries share one coordinate
                    // system, so they can be compared with each other, which widgets of different
                    // parents could not.
                    for (QObject *o : rodzic->children())
                        if (auto *w = qobject_cast<QWidget *>(o);
                            w && w->isVisible() &&
                            (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                             qobject_cast<QLineEdit *>(w)))
                            dzieci << w;
                    // Starting b after a takes each pair once and no widget against itself: four
                    // widgets make six pairs. Widgets that only touch pass, since one 10 px wide
                    // at x = 0 ends at pixel 9 and a neighbour at 10 does not intersect it.
                    for (int a = 0; a < dzieci.size(); ++a)
                        for (int b = a + 1; b < dzieci.size(); ++b)
                            QVERIFY2(!dzieci[a]->geometry().intersects(dzieci[b]->geometry()),
                                     qPrintable(dzieci[a]->objectName() + " / " +
                                                dzieci[b]->objectName()));
                }
            }
        }
    }
};

int main(int argc, char **argv) {
    // The exit status is that of QTest::qExec, 0 when nothing failed, so a test runner can rely on
    // it.
    return Uruchom<TestOknoJezyk>(argc, argv);
}

#include "test_okno_jezyk.moc"
