// "Rozmieść pręty": the dialog that places the bars of a section by a pattern.
// Worked layouts per shape, each check of the core on and off with its
// message and the state of "OK", inputs that are not numbers, both languages,
// "Anuluj", and the preview's discs. Inputs are typed into the real controls.
//
// With TREVANA_ZRZUTY=<folder> set, Zrzut also writes <folder>/rozmieszczenie.png
// (the picture of docs/).
#include "okno/dlg_rozmiesc.hpp"
#include "tests/okno/pomocnicze_okna.hpp"
#include "tests/pomocnicze_rozmieszczenia.hpp"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QSpinBox>

using namespace trevana;
using namespace testy;

// Lets QFETCH and addColumn carry a whole TDaneRozmieszczenia as a table column, as
// Uklad_Ksztaltu_data and Uwaga_Wlacza_I_Wylacza_data do. The macro belongs outside any namespace
// and takes the qualified name.
Q_DECLARE_METATYPE(trevana::TDaneRozmieszczenia)

namespace {

// Typing into a control (its whole text replaced) or, for a button, a click.
using TKroki = QList<QPair<QString, QString>>;

using testy::Dane_Rozmieszczenia;

// The text colours expected in the findings list: dark red for an error, which disables "OK", dark
// amber for a warning, which leaves it enabled. Kolory() reads them back for an exact comparison.
const QColor Ciemnoczerwony(139, 0, 0);
const QColor Ciemnobursztynowy(156, 100, 0);

// The names of the inputs of the pattern.
const QStringList Wejscia = {"cbx_phi_",    "lbe_c_",     "lbe_phi_s_",  "lbe_dg_",
                             "rdb_Sciany_", "rdb_Obwod_", "spn_n_gora_", "spn_n_dol_",
                             "spn_n_bok_",  "spn_n_",     "lbe_kat0_"};

} // namespace

// Each test opens its own dialog with Otworz, types through Wpisz, and reads the result from the
// controls: Uwagi and Kolory for the findings, OK for the button, Krazki for the preview. Zakoncz
// then runs the dialog to its end, after which Prety() gives the bars handed over. The dialog
// object stays alive after it closes, because the result is read from it. init and cleanup run
// around every test and every data row, so rows do not share a dialog.
class TestOknoRozmiesc : public QObject {
    Q_OBJECT
public:
    // Only the reference is stored, so the object passed in must outlive the test object.
    TestOknoRozmiesc(TDialogiTestowe &dialogi, const TExcept &) : d_(dialogi) {}

private:
    // Its list komunikaty is cleared before each test and must still be empty after it.
    TDialogiTestowe &d_;
    // Owned here and not deleted on closing: the tests read Prety() and result() after the dialog
    // has ended. K and the helpers built on it dereference it, so Otworz must come first.
    std::unique_ptr<Tdlg_Rozmiesc> dlg_;

    // The new dialog is built before the one held by dlg_ is destroyed; a test that wants no
    // overlap calls dlg_.reset() first, as Jezyk_Angielski does.
    void Otworz(const TDaneRozmieszczenia &dane) {
        dlg_ = std::make_unique<Tdlg_Rozmiesc>(dane);
        dlg_->show();
        // The clicks, keys and isVisible() checks that follow need a window that is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
    }
    // Looks a control up by object name and type among all descendants of the dialog. A renamed
    // control or a wrong type ends the whole run with its name in the log, so callers may use the
    // pointer without a check.
    template <class W = QWidget> W *K(const QString &nazwa) const {
        auto *w = dlg_->findChild<W *>(nazwa);
        if (!w) qFatal("no control %s", qPrintable(nazwa));
        return w;
    }
    // Chooses the action by the type of the control: a button is clicked and tekst ignored, a
    // combo box is typed into through its line edit, and anything else gets the keys itself. Real
    // key events are used instead of setters, so the dialog reacts to each keystroke as it would
    // for a user.
    void Wpisz(const QString &nazwa, const QString &tekst) {
        QWidget *w = K(nazwa);
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // On the radio button's circle.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            return;
        }
        // The keys must go to the inner line edit. lineEdit() is null for a combo box that is not
        // editable, so this works only for editable ones.
        if (auto *c = qobject_cast<QComboBox *>(w)) w = c->lineEdit();
        // Selecting everything makes the first typed character replace the old text; without it
        // "20" would be inserted into "16".
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        // keyClicks with an empty text sends nothing, which would leave the old value selected but
        // in place; Backspace deletes it.
        if (tekst.isEmpty())
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClicks(w, tekst);
    }
    // The steps run in the order given, and that order can matter: spn_n_ is disabled until
    // rdb_Obwod_ is chosen, so on a rectangle the radio button has to come before the number.
    void Wpisz(const TKroki &kroki) {
        for (const auto &[nazwa, tekst] : kroki)
            Wpisz(nazwa, tekst);
    }
    // The buttons are found through the button box and their standard role, so their texts may
    // change with the language.
    QPushButton *Przycisk(QDialogButtonBox::StandardButton b) const {
        return K<QDialogButtonBox>(QStringLiteral("bbx_Przyciski_"))->button(b);
    }
    bool OK() const { return Przycisk(QDialogButtonBox::Ok)->isEnabled(); }
    // The findings from top to bottom, so a comparison with the expected list also checks their
    // order and number.
    QStringList Uwagi() const {
        QStringList u;
        const auto *lista = K<QListWidget>(QStringLiteral("lst_Uwagi_"));
        for (int i = 0; i < lista->count(); ++i)
            u << lista->item(i)->text();
        return u;
    }
    // The text colours in the same order as Uwagi(), one per finding.
    QList<QColor> Kolory() const {
        QList<QColor> k;
        const auto *lista = K<QListWidget>(QStringLiteral("lst_Uwagi_"));
        for (int i = 0; i < lista->count(); ++i)
            k << lista->item(i)->foreground().color();
        return k;
    }
    // A reference to a child of the dialog, valid only while dlg_ holds that dialog.
    const TObraz &Podglad() const { return *K<TObraz>(QStringLiteral("img_Podglad_")); }
    // The bars of the preview: discs filled lime.
    QList<const TPrymityw *> Krazki() const {
        QList<const TPrymityw *> k;
        // Kind and brush must both match, so an ellipse with another fill is not taken for a bar.
        // The pointers lead into the preview's drawing; call Krazki() again after every change of
        // an input.
        for (const TPrymityw &p : Podglad().Rysunek())
            if (p.Rodzaj == TPrymityw::TRodzaj::Elipsa && p.Pedzel == Limonkowy) k << &p;
        return k;
    }
    // The dialog run to its end by a click on one of its buttons.
    int Zakoncz(QDialogButtonBox::StandardButton b) {
        // exec() blocks, so the click is queued first and fires once the dialog's own event loop
        // runs. The button must be enabled: a click on a disabled "OK" does nothing and exec()
        // would not return. With dlg_ as context the timer is dropped if the dialog is destroyed.
        QTimer::singleShot(0, dlg_.get(),
                           [this, b] { QTest::mouseClick(Przycisk(b), Qt::LeftButton); });
        // exec() shows a dialog that was closed before, so one test can call this several times on
        // the same object.
        return dlg_->exec();
    }
    // Joins the three texts of each bar, x and y in metres and the area in cm², into one string
    // such as "-0,162;0,262;2,011". A failed comparison then shows the whole bar.
    static QStringList Teksty(const std::vector<std::array<std::string, 3>> &prety) {
        QStringList t;
        for (const auto &p : prety)
            t << Q(p[0] + ";" + p[1] + ";" + p[2]);
        return t;
    }

private slots:
    void init() { d_.komunikaty.clear(); }
    // The dialog goes first, so that it is gone even when the check below fails, and a message
    // recorded during its destruction is still caught.
    void cleanup() {
        dlg_.reset();
        QVERIFY2(d_.komunikaty.isEmpty(), qPrintable(d_.komunikaty.join(QStringLiteral(" | "))));
    }

    // An empty text in "dolna" means that the label of the bottom bars is expected to be hidden,
    // as for the circle, which has no bottom edge.
    void Przekroj_I_Pola_Ksztaltu_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("przekroj");
        QTest::addColumn<QStringList>("widoczne");
        QTest::addColumn<QString>("dolna");
        // The rectangle is the one shape here with both patterns, so it alone shows the two radio
        // buttons, and with them both the counts per face and the total.
        QTest::newRow("prostokat")
            << 0 << "Prostokąt b = 0,4, h = 0,6 m"
            << QStringList{"cbx_phi_",   "lbe_c_",      "lbe_phi_s_", "lbe_dg_",    "rdb_Sciany_",
                           "rdb_Obwod_", "spn_n_gora_", "spn_n_dol_", "spn_n_bok_", "spn_n_"}
            << "pręty przy dolnej krawędzi";
        QTest::newRow("teownik") << 1 << "Teownik bd = 0,4, bs = 0,2, h = 0,6, t = 0,1 m"
                                 << QStringList{"cbx_phi_",  "lbe_c_",      "lbe_phi_s_",
                                                "lbe_dg_",   "spn_n_gora_", "spn_n_dol_",
                                                "spn_n_bok_"}
                                 << "pręty nad dolną krawędzią środnika";
        QTest::newRow("dwuteownik")
            << 2 << "Dwuteownik bd1 = 0,4, bd2 = 0,4, bs = 0,2, h = 0,6, t1 = 0,1, t2 = 0,1 m"
            << QStringList{"cbx_phi_",    "lbe_c_",     "lbe_phi_s_", "lbe_dg_",
                           "spn_n_gora_", "spn_n_dol_", "spn_n_bok_"}
            << "pręty nad dolną krawędzią półki dolnej";
        // The circle takes a total and a start angle instead of counts per face.
        QTest::newRow("kolo") << 3 << "Koło r = 0,3 m"
                              << QStringList{"cbx_phi_", "lbe_c_", "lbe_phi_s_",
                                             "lbe_dg_",  "spn_n_", "lbe_kat0_"}
                              << QString();
    }
    void Przekroj_I_Pola_Ksztaltu() {
        QFETCH(int, typ);
        QFETCH(QString, przekroj);
        QFETCH(QStringList, widoczne);
        QFETCH(QString, dolna);
        Otworz(Dane_Rozmieszczenia(static_cast<std::uint8_t>(typ)));
        QCOMPARE(dlg_->objectName(), QStringLiteral("dlg_Rozmiesc"));
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Rozmieść pręty"));
        QCOMPARE(K<QLabel>("lbl_Przekroj_")->text(), przekroj);
        // Checked both ways: a listed input must be visible and an unlisted one hidden. A new
        // input of the pattern is covered only once its name is in Wejscia.
        for (const QString &w : Wejscia)
            QVERIFY2(K(w)->isVisible() == widoczne.contains(w), qPrintable(w));
        QCOMPARE(K<QLabel>("lbl_n_dol_")->isVisible(), !dolna.isEmpty());
        if (!dolna.isEmpty()) QCOMPARE(K<QLabel>("lbl_n_dol_")->text(), dolna);
        // The defaults give a valid layout on each start-up section.
        QCOMPARE(Uwagi(), QStringList());
        QVERIFY(OK());
    }

    // The texts are compared by position, so their order must match the list pokazane in Napisy().
    // The total comes from the default layout: 6 bars φ16 of 2,011 cm² give 12,06 cm².
    void Napisy_data() {
        QTest::addColumn<int>("jezyk");
        QTest::addColumn<QStringList>("napisy");
        QTest::newRow("polski") << 0
                                << QStringList{"Rozmieść pręty",
                                               "Przekrój:",
                                               "Prostokąt b = 0,4, h = 0,6 m",
                                               "Pręty",
                                               "średnica pręta φ [mm]",
                                               "otulina c [mm]",
                                               "średnica strzemienia φs [mm]",
                                               "największe ziarno kruszywa dg [mm]",
                                               "Rozmieszczenie",
                                               "przy krawędziach",
                                               "pręty przy górnej krawędzi",
                                               "pręty przy dolnej krawędzi",
                                               "pręty na każdym boku (między narożnymi)",
                                               "równomiernie na obwodzie",
                                               "pręty na obwodzie (razem)",
                                               "Podgląd",
                                               "Liczba prętów: 6, As = 12,06 cm²",
                                               "Uwagi: brak.",
                                               "OK",
                                               "Anuluj"};
        // Numbers keep the decimal comma in English too; only the words change.
        QTest::newRow("angielski") << 1
                                   << QStringList{"Arrange bars",
                                                  "Section:",
                                                  "Rectangle b = 0,4, h = 0,6 m",
                                                  "Bars",
                                                  "bar diameter φ [mm]",
                                                  "cover c [mm]",
                                                  "link diameter φs [mm]",
                                                  "largest aggregate size dg [mm]",
                                                  "Layout",
                                                  "along the faces",
                                                  "bars along the top face",
                                                  "bars along the bottom face",
                                                  "bars on each side (between the corners)",
                                                  "evenly round the perimeter",
                                                  "bars round the perimeter (total)",
                                                  "Preview",
                                                  "Number of bars: 6, As = 12,06 cm²",
                                                  "Findings: none.",
                                                  "OK",
                                                  "Cancel"};
    }
    void Napisy() {
        QFETCH(int, jezyk);
        QFETCH(QStringList, napisy);
        Otworz(Dane_Rozmieszczenia(Prostokat, static_cast<std::uint8_t>(jezyk)));
        // Reads the visible text of a label, a group box or a button. The last cast is not checked
        // and would be null for any other kind of control, so a new kind needs its own branch.
        const auto tekst = [this](const char *nazwa) -> QString {
            QObject *o = K<QObject>(QString::fromLatin1(nazwa));
            if (auto *l = qobject_cast<QLabel *>(o)) return l->text();
            if (auto *g = qobject_cast<QGroupBox *>(o)) return g->title();
            return qobject_cast<QAbstractButton *>(o)->text();
        };
        const QStringList pokazane = {dlg_->windowTitle(),
                                      tekst("lbl_Przekroj_opis_"),
                                      tekst("lbl_Przekroj_"),
                                      tekst("gbx_Prety_"),
                                      tekst("lbl_phi_"),
                                      tekst("lbl_c_"),
                                      tekst("lbl_phi_s_"),
                                      tekst("lbl_dg_"),
                                      tekst("gbx_Uklad_"),
                                      tekst("rdb_Sciany_"),
                                      tekst("lbl_n_gora_"),
                                      tekst("lbl_n_dol_"),
                                      tekst("lbl_n_bok_"),
                                      tekst("rdb_Obwod_"),
                                      tekst("lbl_n_"),
                                      tekst("gbx_Podglad_"),
                                      tekst("lbl_Suma_"),
                                      tekst("lbl_Uwagi_"),
                                      Przycisk(QDialogButtonBox::Ok)->text(),
                                      Przycisk(QDialogButtonBox::Cancel)->text()};
        QCOMPARE(pokazane, napisy);
    }

    void Domyslne_Na_Prostokacie_Okna() {
        // The window's own data at start: 3 + 3 bars φ16 with 30 mm cover,
        // handed back to the window's bar table.
        class TCisza final : public IKomunikaty {
            // Messages and focus requests of the model are swallowed, so it can run here without
            // the main window.
            void Pokaz(const std::string &) override {}
            void Fokus_M0e() override {}
        } cisza;
        // cisza is declared before the model and is therefore destroyed after it.
        TModelOkna model(cisza, false);
        Otworz(model.Dane_Rozmieszczenia());
        QCOMPARE(K<QComboBox>("cbx_phi_")->currentText(), QStringLiteral("16"));
        QCOMPARE(K<QLineEdit>("lbe_c_")->text(), QStringLiteral("30"));
        QCOMPARE(K<QLineEdit>("lbe_phi_s_")->text(), QStringLiteral("0"));
        QVERIFY(K<QRadioButton>("rdb_Sciany_")->isChecked());
        QCOMPARE(Uwagi(), QStringList());
        QVERIFY(OK());
        QCOMPARE(Zakoncz(QDialogButtonBox::Ok), int(QDialog::Accepted));
        // The centres lie at 0,2 - 0,038 = 0,162 m and 0,3 - 0,038 = 0,262 m, with 38 mm = 30 + 0
        // + 16/2. The top row comes first, then the bottom one, each from left to right.
        const QStringList oczekiwane = {"-0,162;0,262;2,011", "0;0,262;2,011",
                                        "0,162;0,262;2,011",  "-0,162;-0,262;2,011",
                                        "0;-0,262;2,011",     "0,162;-0,262;2,011"};
        QCOMPARE(Teksty(dlg_->Prety()), oczekiwane);
        // The way back into the window's table: six bars are counted, and row 5, column 1 holds
        // the y of the last one, -0,262.
        model.Rozmiesc_Prety(dlg_->Prety());
        QCOMPARE(model.Widok().Teksty.lbe_licz_pret_, std::string("6"));
        QCOMPARE(model.Widok().Teksty.edt_pret[5][1], std::string("-0,262"));
    }

    // The order of the expected bars is part of the test: top row, bottom row, then the side bars,
    // the left side before the right one. On a side with several bars they run from top to bottom.
    // The circle starts at the given angle and goes anticlockwise.
    void Uklad_Ksztaltu_data() {
        QTest::addColumn<TDaneRozmieszczenia>("dane");
        QTest::addColumn<TKroki>("kroki");
        QTest::addColumn<QStringList>("prety");
        // Rectangle 0,4 × 0,6, φ16, c 30: centres 38 mm from the faces.
        QTest::newRow("prostokat 3+3, 1 na boku")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"spn_n_bok_", "1"}}
            << QStringList{"-0,162;0,262;2,011",  "0;0,262;2,011",  "0,162;0,262;2,011",
                           "-0,162;-0,262;2,011", "0;-0,262;2,011", "0,162;-0,262;2,011",
                           "-0,162;0;2,011",      "0,162;0;2,011"};
        // φ20, c 25, links φ8: 25 + 8 + 10 = 43 mm.
        QTest::newRow("prostokat ze strzemieniem")
            << Dane_Rozmieszczenia(Prostokat)
            << TKroki{{"cbx_phi_", "20"},
                      {"lbe_c_", "25"},
                      {"lbe_phi_s_", "8"},
                      {"spn_n_gora_", "2"},
                      {"spn_n_dol_", "2"}}
            << QStringList{"-0,157;0,257;3,142", "0,157;0,257;3,142", "-0,157;-0,257;3,142",
                           "0,157;-0,257;3,142"};
        // The decimal comma: c 31,5 gives 39,5 mm.
        QTest::newRow("przecinek dziesietny")
            << Dane_Rozmieszczenia(Prostokat)
            << TKroki{{"lbe_c_", "31,5"}, {"spn_n_gora_", "2"}, {"spn_n_dol_", "2"}}
            << QStringList{"-0,1605;0,2605;2,011", "0,1605;0,2605;2,011", "-0,1605;-0,2605;2,011",
                           "0,1605;-0,2605;2,011"};
        // 9 round the perimeter of a 0,324 × 0,524 core: 3 + 3 on the faces
        // (largest spacing 0,262 against 0,324 with 2 + 2), 1 left, 2 right
        // at ±0,524 / 6.
        QTest::newRow("prostokat na obwodzie")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"rdb_Obwod_", ""}, {"spn_n_", "9"}}
            << QStringList{"-0,162;0,262;2,011",  "0;0,262;2,011",      "0,162;0,262;2,011",
                           "-0,162;-0,262;2,011", "0;-0,262;2,011",     "0,162;-0,262;2,011",
                           "-0,162;0;2,011",      "0,162;0,0873;2,011", "0,162;-0,0873;2,011"};
        // T: 3 under the flange's top face across bd1, 2 in the web across
        // bs (0,1 - 0,038), one on each face of the web.
        QTest::newRow("teownik") << Dane_Rozmieszczenia(Teownik)
                                 << TKroki{{"spn_n_dol_", "2"}, {"spn_n_bok_", "1"}}
                                 << QStringList{"-0,162;0,262;2,011", "0;0,262;2,011",
                                                "0,162;0,262;2,011",  "-0,062;-0,262;2,011",
                                                "0,062;-0,262;2,011", "-0,062;0;2,011",
                                                "0,062;0;2,011"};
        // Double-T with a bottom flange 0,3 wide: its layer across 0,15 - 0,038.
        TDaneRozmieszczenia dwuteownik = Dane_Rozmieszczenia(Dwuteownik);
        // A narrower bottom flange gives the two rows different outer positions, 0,162 m at the
        // top and 0,15 - 0,038 = 0,112 m at the bottom, so swapped flange widths would show.
        dwuteownik.Przekroj.bd2 = 0.3;
        QTest::newRow("dwuteownik")
            << dwuteownik << TKroki{{"spn_n_gora_", "2"}}
            << QStringList{"-0,162;0,262;2,011", "0,162;0,262;2,011", "-0,112;-0,262;2,011",
                           "0;-0,262;2,011", "0,112;-0,262;2,011"};
        // Circle: 4 on r = 0,262 from 45°, 0,262·cos 45° = 0,18526.
        QTest::newRow("kolo") << Dane_Rozmieszczenia(Kolo)
                              << TKroki{{"spn_n_", "4"}, {"lbe_kat0_", "45"}}
                              << QStringList{"0,1853;0,1853;2,011", "-0,1853;0,1853;2,011",
                                             "-0,1853;-0,1853;2,011", "0,1853;-0,1853;2,011"};
    }
    void Uklad_Ksztaltu() {
        QFETCH(TDaneRozmieszczenia, dane);
        QFETCH(TKroki, kroki);
        QFETCH(QStringList, prety);
        Otworz(dane);
        Wpisz(kroki);
        QCOMPARE(Uwagi(), QStringList());
        // Has to hold before Zakoncz is called, whose click on a disabled "OK" would leave exec()
        // running.
        QVERIFY(OK());
        // The preview is compared while the dialog is still open, the handed-over bars only after
        // it was accepted; both must describe the same number of bars.
        QCOMPARE(Krazki().size(), prety.size());
        QCOMPARE(Zakoncz(QDialogButtonBox::Ok), int(QDialog::Accepted));
        QCOMPARE(Teksty(dlg_->Prety()), prety);
    }

    // Each row types "wlacz" to bring up the findings in "uwagi" and then "wylacz" to remove them.
    // "blad" tells an error from a warning and so decides the expected colour and the state of
    // "OK". "wylacz" need not restore the defaults, it only has to lead to a layout without
    // findings.
    void Uwaga_Wlacza_I_Wylacza_data() {
        QTest::addColumn<TDaneRozmieszczenia>("dane");
        QTest::addColumn<TKroki>("wlacz");
        QTest::addColumn<QStringList>("uwagi");
        QTest::addColumn<bool>("blad");
        QTest::addColumn<TKroki>("wylacz");
        // Going back to 50 bars is not enough: φ16 on r = 0,262 m would lie 32,9 mm apart, 16,9 mm
        // in the clear and under the 20 mm minimum. With φ12 on r = 0,264 m it is 33,15 - 12 =
        // 21,15 mm.
        QTest::newRow("ponad 50 pretow")
            << Dane_Rozmieszczenia(Kolo) << TKroki{{"spn_n_", "51"}}
            << QStringList{"Liczba prętów 51 jest poza zakresem od 1 do 50."} << true
            << TKroki{{"spn_n_", "50"}, {"cbx_phi_", "12"}};
        // Flange 0,08 thick, c 35: the outer bars of the top layer lie 37 mm
        // above the underside of the flange, 43 mm are needed.
        TDaneRozmieszczenia cienka_polka = Dane_Rozmieszczenia(Teownik);
        // Bar 2 at x = 0 is not reported, since it stands over the web, where the flange has no
        // underside. With c 30 the outer bars lie 80 - 38 = 42 mm above the underside and need
        // only 38 mm.
        cienka_polka.Przekroj.t1 = 0.08;
        QTest::newRow("pret bez otuliny")
            << cienka_polka << TKroki{{"lbe_c_", "35"}}
            << QStringList{"Pręt nr 1 (x = -0,157 m, y = 0,257 m) nie ma wymaganej otuliny: jego "
                           "środek leży 37 mm od spodu półki, a powinien co najmniej "
                           "c + φs + φ/2 = 43 mm.",
                           "Pręt nr 3 (x = 0,157 m, y = 0,257 m) nie ma wymaganej otuliny: jego "
                           "środek leży 37 mm od spodu półki, a powinien co najmniej "
                           "c + φs + φ/2 = 43 mm."}
            << true << TKroki{{"lbe_c_", "30"}};
        // φ32 in the web 0,2 wide: 3 bars at 0,1 - 0,046 = 0,054 apart, 54 - 32
        // = 22 mm in the clear; 2 bars leave 108 - 32.
        QTest::newRow("prety za blisko")
            << Dane_Rozmieszczenia(Teownik) << TKroki{{"cbx_phi_", "32"}}
            << QStringList{"Pręty nr 4 i 5 leżą za blisko siebie: odstęp w świetle 22 mm jest "
                           "mniejszy niż max(φ; dg + 5 mm; 20 mm) = 32 mm (EN 1992-1-1 8.2(2)).",
                           "Pręty nr 5 i 6 leżą za blisko siebie: odstęp w świetle 22 mm jest "
                           "mniejszy niż max(φ; dg + 5 mm; 20 mm) = 32 mm (EN 1992-1-1 8.2(2))."}
            << true << TKroki{{"spn_n_dol_", "2"}};
        // 8 bars φ16 along the top face of 0,4 m with c 30: (400 - 2·38)/7 -
        // 16 = 30,29 mm in the clear; enough for dg 16 (21 mm), short of dg 32
        // (37 mm) between every two neighbours.
        QStringList za_blisko_kruszywa;
        // Eight bars in a row have seven gaps, so i runs from 1 to 7 and each pair of neighbours
        // gets its own message.
        for (int i = 1; i < 8; ++i)
            za_blisko_kruszywa << QStringLiteral("Pręty nr %1 i %2 leżą za blisko siebie: odstęp w "
                                                 "świetle 30,29 mm jest mniejszy niż max(φ; dg + "
                                                 "5 mm; 20 mm) = 37 mm (EN 1992-1-1 8.2(2)).")
                                      .arg(i)
                                      .arg(i + 1);
        QTest::newRow("kruszywo decyduje")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"spn_n_gora_", "8"}, {"lbe_dg_", "32"}}
            << za_blisko_kruszywa << true << TKroki{{"lbe_dg_", "16"}};
        // -1 is a readable number, so the finding is about its range and not about the text; 0 is
        // the smallest value accepted.
        QTest::newRow("kruszywo ujemne")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"lbe_dg_", "-1"}}
            << QStringList{"Największy wymiar kruszywa dg = -1 mm musi być liczbą nieujemną."}
            << true << TKroki{{"lbe_dg_", "0"}};
        // A decimal point: the message shows the number with the comma.
        QTest::newRow("kropka dziesietna")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"cbx_phi_", "16.5"}}
            << QStringList{"Pole „średnica pręta φ [mm]”: „16.5” nie jest liczbą; część "
                           "dziesiętną oddziela przecinek: „16,5”."}
            << true << TKroki{{"cbx_phi_", "16,5"}};
        // 6 φ8 = 3,016 cm² against 0,002·0,24 m² = 4,8 cm² (0,10·300/435 =
        // 0,6897 cm²): a warning, "OK" stays.
        QTest::newRow("As,min")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"cbx_phi_", "8"}}
            << QStringList{"Pole zbrojenia As = 3,016 cm² jest mniejsze niż As,min = "
                           "max(0,10·NEd/fyd; 0,002·Ac) = max(0,6897; 4,8) = 4,8 cm² "
                           "(EN 1992-1-1 9.5.2(2))."}
            << false << TKroki{{"cbx_phi_", "16"}};
        // 12 φ40 = 150,8 cm² in 0,4 × 0,6: over 0,04·Ac = 96 cm².
        QTest::newRow("As,max")
            << Dane_Rozmieszczenia(Prostokat)
            << TKroki{{"cbx_phi_", "40"},
                      {"spn_n_gora_", "2"},
                      {"spn_n_dol_", "2"},
                      {"spn_n_bok_", "4"}}
            << QStringList{"Pole zbrojenia As = 150,8 cm² jest większe niż As,max = 0,04·Ac = "
                           "96 cm² (EN 1992-1-1 9.5.2(3), poza miejscami zakładów)."}
            << false << TKroki{{"spn_n_bok_", "1"}};
        // The limit here is one bar per corner, stricter than the general range from 1 to 50 that
        // 3 would satisfy. The radio button comes first because it enables spn_n_.
        QTest::newRow("obwod bez naroznikow")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"rdb_Obwod_", ""}, {"spn_n_", "3"}}
            << QStringList{"Rozmieszczenie na obwodzie wymaga co najmniej 4 prętów (po jednym "
                           "w każdym narożu); podano 3."}
            << true << TKroki{{"spn_n_", "4"}};
        // Unlike "16.5", this text contains no decimal point, so the message ends without the hint
        // about the comma.
        QTest::newRow("otulina nie liczba")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"lbe_c_", "3x"}}
            << QStringList{"Pole „otulina c [mm]”: „3x” nie jest liczbą."} << true
            << TKroki{{"lbe_c_", "30"}};
        // An emptied field is reported as not being a number and is not read as 0.
        QTest::newRow("srednica pusta")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"cbx_phi_", ""}}
            << QStringList{"Pole „średnica pręta φ [mm]”: „” nie jest liczbą."} << true
            << TKroki{{"cbx_phi_", "16"}};
        // Two bad fields at once: each gets its own finding, in the order of the fields, and the
        // first does not hide the second. The unit typed after the number already makes "8 mm"
        // invalid.
        QTest::newRow("strzemie i kat nie liczby")
            << Dane_Rozmieszczenia(Kolo) << TKroki{{"lbe_phi_s_", "8 mm"}, {"lbe_kat0_", "1/2"}}
            << QStringList{"Pole „średnica strzemienia φs [mm]”: „8 mm” nie jest liczbą.",
                           "Pole „kąt początkowy [°]”: „1/2” nie jest liczbą."}
            << true << TKroki{{"lbe_phi_s_", "8"}, {"lbe_kat0_", "22,5"}};
        // Zero is valid for the links and means that there are none, so only a value below it is
        // an error.
        QTest::newRow("strzemie ujemne")
            << Dane_Rozmieszczenia(Prostokat) << TKroki{{"lbe_phi_s_", "-6"}}
            << QStringList{"Średnica strzemienia φs = -6 mm nie może być ujemna (0 oznacza brak "
                           "strzemion)."}
            << true << TKroki{{"lbe_phi_s_", "6"}};
    }
    void Uwaga_Wlacza_I_Wylacza() {
        QFETCH(TDaneRozmieszczenia, dane);
        QFETCH(TKroki, wlacz);
        QFETCH(QStringList, uwagi);
        QFETCH(bool, blad);
        QFETCH(TKroki, wylacz);
        Otworz(dane);
        // The section has to start without findings, otherwise those compared below could not be
        // put down to the typed steps.
        QCOMPARE(Uwagi(), QStringList());
        Wpisz(wlacz);
        QCOMPARE(Uwagi(), uwagi);
        // One colour is expected for all findings of a row, so a row must not mix errors with
        // warnings.
        QCOMPARE(Kolory(), QList<QColor>(uwagi.size(), blad ? Ciemnoczerwony : Ciemnobursztynowy));
        QCOMPARE(K<QLabel>("lbl_Uwagi_")->text(), QStringLiteral("Uwagi:"));
        QCOMPARE(OK(), !blad);
        // The same dialog is used on, which shows that a finding goes away and "OK" comes back
        // without reopening.
        Wpisz(wylacz);
        QCOMPARE(Uwagi(), QStringList());
        QCOMPARE(K<QLabel>("lbl_Uwagi_")->text(), QStringLiteral("Uwagi: brak."));
        QVERIFY(OK());
    }

    // A warning stays in the list, yet the dialog closes and hands over its bars. With φ8 the
    // centres lie 30 + 4 = 34 mm from the faces, hence 0,166 and 0,266 m, and one bar has 0,5027
    // cm².
    void Ostrzezenie_Mozna_Przyjac() {
        Otworz(Dane_Rozmieszczenia(Prostokat));
        Wpisz(QStringLiteral("cbx_phi_"), QStringLiteral("8"));
        QCOMPARE(Uwagi().size(), 1);
        QCOMPARE(Zakoncz(QDialogButtonBox::Ok), int(QDialog::Accepted));
        QCOMPARE(Teksty(dlg_->Prety()).value(0), QStringLiteral("-0,166;0,266;0,5027"));
        QCOMPARE(dlg_->Prety().size(), std::size_t{6});
    }

    void Blad_Nie_Pozwala_Przyjac() {
        // With an error neither "OK" nor Enter closes the dialog.
        Otworz(Dane_Rozmieszczenia(Prostokat));
        // The control takes 60 by itself; the finding concerns the sum for the section, 60 at the
        // top and 3 at the bottom.
        Wpisz(QStringLiteral("spn_n_gora_"), QStringLiteral("60"));
        QCOMPARE(Uwagi(), QStringList{"Liczba prętów 63 jest poza zakresem od 1 do 50."});
        QVERIFY(!OK());
        QTest::mouseClick(Przycisk(QDialogButtonBox::Ok), Qt::LeftButton);
        QTest::keyClick(K("lbe_c_"), Qt::Key_Return);
        QVERIFY(dlg_->isVisible());
        QVERIFY(dlg_->Prety().empty());
        // An invalid layout leaves no bars in the preview and no total, so nothing from the last
        // valid state stays on show.
        QCOMPARE(Krazki().size(), 0);
        QCOMPARE(K<QLabel>("lbl_Suma_")->text(), QString());
    }

    void Anuluj_Nie_Zwraca_Pretow() {
        Otworz(Dane_Rozmieszczenia(Prostokat));
        // Two bars on each side make 3 + 3 + 2·2 = 10, a valid layout that "Anuluj" must still not
        // hand over.
        Wpisz(QStringLiteral("spn_n_bok_"), QStringLiteral("2"));
        QVERIFY(OK());
        QCOMPARE(Zakoncz(QDialogButtonBox::Cancel), int(QDialog::Rejected));
        QVERIFY(dlg_->Prety().empty());
        // Accepted once, then cancelled: nothing again.
        QCOMPARE(Zakoncz(QDialogButtonBox::Ok), int(QDialog::Accepted));
        QCOMPARE(dlg_->Prety().size(), std::size_t{10});
        // Escape is sent through a queued call for the same reason as in Zakoncz: exec() blocks
        // until the dialog ends. The ten bars accepted before must be gone afterwards.
        QTimer::singleShot(0, dlg_.get(), [this] { QTest::keyClick(dlg_.get(), Qt::Key_Escape); });
        QCOMPARE(dlg_->exec(), int(QDialog::Rejected));
        QVERIFY(dlg_->Prety().empty());
    }

    void Jezyk_Angielski() {
        // The second argument picks the language, 1 being English as in Napisy_data.
        Otworz(Dane_Rozmieszczenia(Prostokat, 1));
        Wpisz(QStringLiteral("spn_n_gora_"), QStringLiteral("60"));
        QCOMPARE(Uwagi(), QStringList{"The number of bars 63 is outside the range 1 to 50."});
        QCOMPARE(K<QLabel>("lbl_Uwagi_")->text(), QStringLiteral("Findings:"));
        // The valid count is put back before the next mistake, so that each comparison sees a
        // single finding.
        Wpisz(QStringLiteral("spn_n_gora_"), QStringLiteral("3"));
        Wpisz(QStringLiteral("lbe_c_"), QStringLiteral("x"));
        QCOMPARE(Uwagi(), QStringList{"Field \"cover c [mm]\": \"x\" is not a number."});
        Wpisz(QStringLiteral("lbe_c_"), QStringLiteral("30"));
        Wpisz(QStringLiteral("cbx_phi_"), QStringLiteral("8"));
        QCOMPARE(Uwagi(), QStringList{"The reinforcement area As = 3,016 cm² is less than As,min = "
                                      "max(0,10·NEd/fyd; 0,002·Ac) = max(0,6897; 4,8) = 4,8 cm² "
                                      "(EN 1992-1-1 9.5.2(2))."});
        QVERIFY(OK());
        // Destroys the English rectangle's dialog before the next one is built, because Otworz
        // alone would let both exist for a moment.
        dlg_.reset();
        Otworz(Dane_Rozmieszczenia(Kolo, 1));
        QCOMPARE(K<QLabel>("lbl_Przekroj_")->text(), QStringLiteral("Circle r = 0,3 m"));
        QCOMPARE(K<QLabel>("lbl_n_")->text(), QStringLiteral("bars on the circle"));
        QCOMPARE(K<QLabel>("lbl_kat0_")->text(), QStringLiteral("start angle [°]"));
        Wpisz(QStringLiteral("lbe_kat0_"), QStringLiteral("half"));
        QCOMPARE(Uwagi(), QStringList{"Field \"start angle [°]\": \"half\" is not a number."});
        dlg_.reset();
        Otworz(Dane_Rozmieszczenia(Dwuteownik, 1));
        QCOMPARE(K<QLabel>("lbl_n_gora_")->text(),
                 QStringLiteral("bars under the top face of the flange"));
        QCOMPARE(K<QLabel>("lbl_n_dol_")->text(),
                 QStringLiteral("bars above the bottom face of the bottom flange"));
        QCOMPARE(K<QLabel>("lbl_n_bok_")->text(),
                 QStringLiteral("side bars on each face of the web"));
    }

    void Srednica_Z_Listy() {
        // The usual diameters in the list, the next one picked with the arrow
        // key; the layout follows.
        Otworz(Dane_Rozmieszczenia(Prostokat));
        auto *phi = K<QComboBox>("cbx_phi_");
        QStringList lista;
        for (int i = 0; i < phi->count(); ++i)
            lista << phi->itemText(i);
        QCOMPARE(lista, (QStringList{"8", "10", "12", "14", "16", "20", "25", "28", "32", "40"}));
        // Index 4 is "16", the default diameter, so the Down key below has to land on "20".
        QCOMPARE(phi->currentIndex(), 4);
        QTest::keyClick(phi, Qt::Key_Down);
        QCOMPARE(phi->currentText(), QStringLiteral("20"));
        // 6 · 3,1416 = 18,85 cm²: picking from the list recalculates the layout just as typing
        // does.
        QCOMPARE(K<QLabel>("lbl_Suma_")->text(),
                 QStringLiteral("Liczba prętów: 6, As = 18,85 cm²"));
        // A diameter typed in, confirmed with Enter: the dialog accepts it,
        // and the list stays as it was.
        Wpisz(QStringLiteral("cbx_phi_"), QStringLiteral("18"));
        QCOMPARE(K<QLabel>("lbl_Suma_")->text(),
                 QStringLiteral("Liczba prętów: 6, As = 15,27 cm²"));
        // The dialog was opened with show() and not exec(), so its outcome is read from result().
        QTest::keyClick(phi->lineEdit(), Qt::Key_Return);
        QCOMPARE(dlg_->result(), int(QDialog::Accepted));
        // φ18 with 30 mm cover puts the centres 39 mm from the faces: 0,161 and 0,261 m.
        QCOMPARE(Teksty(dlg_->Prety()).value(0), QStringLiteral("-0,161;0,261;2,545"));
        // By default an editable QComboBox adds typed text to its list on Return; the ten usual
        // diameters must stay alone.
        QCOMPARE(phi->count(), 10);
    }

    void Obwod_Wylacza_Liczby_Przy_Krawedziach() {
        Otworz(Dane_Rozmieszczenia(Prostokat));
        const QStringList przy_krawedziach = {"spn_n_gora_", "spn_n_dol_", "spn_n_bok_"};
        // Switches there and back, so that the counts per face must be enabled again and give
        // their 6 bars as before, against 8 round the perimeter.
        for (const bool obwod : {false, true, false}) {
            Wpisz(QString::fromLatin1(obwod ? "rdb_Obwod_" : "rdb_Sciany_"), QString());
            for (const QString &n : przy_krawedziach)
                QCOMPARE(K(n)->isEnabled(), !obwod);
            QCOMPARE(K("spn_n_")->isEnabled(), obwod);
            QCOMPARE(Krazki().size(), obwod ? 8 : 6);
        }
    }

    void Podglad_Krazek_Na_Pret() {
        // One disc per bar at every change, at the window's scale: the
        // rectangle's height 0,6 m fills 320 - 10 px, so φ16 spans 8,3 px.
        Otworz(Dane_Rozmieszczenia(Prostokat));
        QCOMPARE(Podglad().size(), QSize(340, 320));
        for (int bok = 0; bok <= 3; ++bok) {
            Wpisz(QStringLiteral("spn_n_bok_"), QString::number(bok));
            // One more bar per side adds two discs, since both sides get the same number: 6, 8, 10
            // and 12.
            QCOMPARE(Krazki().size(), 6 + 2 * bok);
        }
        // About 516,7 pixels per metre, which makes 8,3 px for φ16 and 12,9 px for φ25.
        const double skala = (320.0 - 10) / 0.6;
        for (const TPrymityw *k : Krazki()) {
            // The two points are opposite corners of the disc's box. abs() makes their order
            // irrelevant, and the tolerance of 1 px allows for whole-pixel coordinates.
            const int szerokosc = std::abs(k->Punkty[1].x - k->Punkty[0].x);
            QVERIFY2(std::abs(szerokosc - 0.016 * skala) <= 1,
                     qPrintable(QString::number(szerokosc)));
            // Painted onto the picture: lime at the disc's centre.
            const QPoint srodek((k->Punkty[0].x + k->Punkty[1].x) / 2,
                                (k->Punkty[0].y + k->Punkty[1].y) / 2);
            // The list of primitives alone does not prove that anything was painted, so the pixel
            // in the rendered picture is read as well.
            QCOMPARE(Podglad().Obraz().pixelColor(srodek), QColor(0, 255, 0));
        }
        Wpisz(QStringLiteral("cbx_phi_"), QStringLiteral("25"));
        QVERIFY(std::abs(std::abs(Krazki().front()->Punkty[1].x - Krazki().front()->Punkty[0].x) -
                         0.025 * skala) <= 1);
        // Without a layout the section is drawn with no bars.
        Wpisz(QStringLiteral("lbe_c_"), QStringLiteral("?"));
        // A cover that is not a number removes the bars, while the drawing itself must not become
        // empty.
        QCOMPARE(Krazki().size(), 0);
        QVERIFY(!Podglad().Rysunek().empty());
    }

    void Zrzut() {
        // The picture of docs/: the start-up rectangle, 3 + 3 bars φ20 and one
        // on each side, links φ8.
        const QByteArray katalog = qgetenv("TREVANA_ZRZUTY");
        // An ordinary run has no folder to write to and is reported as skipped, not failed.
        if (katalog.isEmpty()) QSKIP("TREVANA_ZRZUTY not set");
        Otworz(Dane_Rozmieszczenia(Prostokat));
        Wpisz({{"cbx_phi_", "20"}, {"lbe_phi_s_", "8"}, {"spn_n_bok_", "1"}});
        QCOMPARE(Uwagi(), QStringList());
        // Takes the focus away from the field typed into last, so its text cursor is not in the
        // picture; the pending events are then handled before the window is grabbed.
        Przycisk(QDialogButtonBox::Ok)->setFocus();
        QCoreApplication::processEvents();
        // mkpath also creates missing parent folders and succeeds if the folder is already there.
        // save() reports a failed write by returning false, which fails the test.
        QVERIFY(QDir().mkpath(QString::fromLocal8Bit(katalog)));
        QVERIFY(dlg_->grab().save(
            QDir(QString::fromLocal8Bit(katalog)).filePath(QStringLiteral("rozmieszczenie.png"))));
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoRozmiesc>(argc, argv);
}

#include "test_okno_rozmiesc.moc"
