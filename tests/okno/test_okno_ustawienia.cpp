// What the window remembers between runs, kept in a settings file of the
// test's own (never the user's): the language chosen with the flags, the
// folder of the last load or save, the recent files and their menu, the bar
// patterns of "Rozmieść pręty", the report window's place. A value that is
// not what the program writes reads as not stored.
#include "okno/dlg_rozmiesc.hpp"
#include "okno/frm_raport.hpp"
#include "rdzen/unt_language/napisy.hpp"
#include "tests/okno/pomocnicze_okna.hpp"

#include <QMenu>
#include <QSettings>
#include <QSpinBox>

using namespace trevana;
using namespace testy;

// Checks persistence by acting in one window, ending it and asking a new window that reads the
// same settings file. Nowy_Bieg() stands for that restart: it drops the window, opens the file
// through a new TUstawienia and builds a window on it, so what a test finds afterwards has
// outlived the window that set it. Several tests change a value after it was stored, or load in
// between, to tell a remembered value from a default. The settings object is owned here and lent
// to the window as a plain pointer, which fixes the order of making and ending them.
class TestOknoUstawienia : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private:
    // A directory of its own for each test, deleted with its contents when the object goes, so a
    // setting stored by one test can't reach the next.
    std::unique_ptr<QTemporaryDir> konfiguracja_;
    // The window works with a pointer to this object, so the object has to live as long as the
    // window does.
    std::unique_ptr<TUstawienia> ustawienia_;

    // Gives the path without creating the file; two tests depend on that when they check that the
    // file does not exist.
    QString Plik_Ustawien() const {
        return konfiguracja_->filePath(QStringLiteral("trevana.conf"));
    }
    // A new window on the settings as a new run reads them from the file.
    void Nowy_Bieg() {
        // The window goes first, while the settings it points to still exist. What it stores as it
        // closes therefore still has a place to go.
        okno_.reset();
        ustawienia_ = std::make_unique<TUstawienia>(Plik_Ustawien());
        Nowe_Okno(ustawienia_.get());
    }
    QMenu *Menu_Ostatnich() const { return K<QMenu>(QStringLiteral("mnu_Ostatnie_")); }
    // The recent files' entries: their texts and the paths they open.
    QStringList Ostatnie_W_Menu() const {
        QStringList l;
        // The menu holds other actions too, such as the one that clears the list, so the entries
        // are picked by the prefix of their names. The full path is taken from the tooltip.
        for (QAction *a : Menu_Ostatnich()->actions())
            if (a->objectName().startsWith(QStringLiteral("act_Ostatni_")))
                l << a->text() + QStringLiteral(" | ") + a->toolTip();
        return l;
    }
    QAction *Akcja_Menu(const QString &nazwa) const {
        for (QAction *a : Menu_Ostatnich()->actions())
            if (a->objectName() == nazwa) return a;
        // qFatal ends the whole run and does not return, so callers can trigger the action without
        // testing for null.
        qFatal("no action %s in the recent files' menu", qPrintable(nazwa));
    }
    static QString Wpis(int i, const QString &sciezka) {
        // Wpis(2, "/x/a.txt") gives "&2 a.txt | /x/a.txt". The two-argument arg() fills both
        // places in one pass, so a percent sign in a file name is not taken for a placeholder. An
        // ampersand is not doubled here, and names that have one are written out by the tests.
        return QStringLiteral("&%1 %2 | %3").arg(i).arg(QFileInfo(sciezka).fileName(), sciezka);
    }
    // "Rozmieść pręty…" from the menu; `w_dialogu` runs in it, then it ends
    // with "OK" (or "Anuluj").
    template <class F> void Rozmiesc(F w_dialogu, bool ok = true) {
        // The timer is set before the action because trigger() does not return until the modal
        // dialog has closed. It fires inside the dialog's own event loop, when the dialog is the
        // active modal widget.
        QTimer::singleShot(0, [w_dialogu, ok] {
            auto *dlg = qobject_cast<Tdlg_Rozmiesc *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // A failed check inside w_dialogu returns from that function alone, so the button
            // below is still clicked and the dialog does not keep the test waiting.
            w_dialogu(*dlg);
            QTest::mouseClick(dlg->findChild<QPushButton *>(ok ? QStringLiteral("btn_OK_")
                                                               : QStringLiteral("btn_Anuluj_")),
                              Qt::LeftButton);
        });
        okno_->findChild<QAction *>(QStringLiteral("act_Rozmiesc_"))->trigger();
    }
    // Null until the report has been opened from the menu in this window, so the tests trigger
    // act_Raport_ before they use the result.
    Tfrm_Raport *Raport() const { return okno_->findChild<Tfrm_Raport *>("frm_Raport"); }

private slots:
    // Przygotuj already gives a window; Nowy_Bieg then replaces it with one on the settings file,
    // which needs the directory to exist first.
    void init() {
        Przygotuj();
        konfiguracja_ = std::make_unique<QTemporaryDir>();
        QVERIFY(konfiguracja_->isValid());
        Nowy_Bieg();
    }
    // The reverse order of init: first the window, then the settings it points to, then the
    // directory that holds their file.
    void cleanup() {
        Sprzatnij();
        ustawienia_.reset();
        konfiguracja_.reset();
    }

    // Goes through the places that read a setting while nothing is stored. The file is looked for
    // at the end, so a write caused by one of these reads would be found.
    void Bez_Ustawien_Jak_Dotad() {
        // Nothing stored: Polish, no folder, no recent files, the default
        // bar pattern; and reading writes nothing.
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        QCOMPARE(L("lbl_Beton_")->x(), 38);
        QVERIFY(!Menu_Ostatnich()->isEnabled());
        QCOMPARE(Menu_Ostatnich()->title(), QStringLiteral("Ostatnio &otwierane"));
        Klik(QStringLiteral("btn_Wczytaj_"));
        QCOMPARE(d_.dialogi.back().Katalog, QString());
        // Closed with "Anuluj", since "OK" would store the pattern and create the file that must
        // not exist here.
        Rozmiesc([](Tdlg_Rozmiesc &dlg) { QCOMPARE(dlg.Wpisy(), TWpisyRozmieszczenia{}); }, false);
        QVERIFY(!QFile::exists(Plik_Ustawien()));
    }

    void Jezyk_Wybrany_Flaga() {
        // The language is stored when the flag is clicked, and a new window has to come up in it:
        // title, tabs, menus and the label's place.
        Klik(QStringLiteral("img_English_"));
        Nowy_Bieg();
        QCOMPARE(okno_->Jezyk(), std::uint8_t{1});
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Slenderness effect"));
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->tabText(0), QStringLiteral("Rectangle"));
        // The shorter or longer word needs another x to stand well in the panel: 30 in English
        // against 38 in Polish.
        QCOMPARE(L("lbl_Beton_")->x(), 30);
        QCOMPARE(K<QMenu>("mnu_Plik_")->title(), QStringLiteral("&File"));
        QCOMPARE(Menu_Ostatnich()->title(), QStringLiteral("&Recent files"));
        // The language of one run (trevana --lang) is not remembered.
        okno_->Jezyk_Z_Argumentu(0);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        // The argument had switched the window to Polish. English after the restart shows that the
        // stored choice was not overwritten.
        Nowy_Bieg();
        QCOMPARE(okno_->Jezyk(), std::uint8_t{1});
        Klik(QStringLiteral("img_Polski_"));
        Nowy_Bieg();
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
        QCOMPARE(okno_->windowTitle(), QStringLiteral("Wpływ smukłości"));
        // Reads the file directly to pin its format: the language is kept as the text "pl", not as
        // the number 0 that Jezyk() returns.
        QCOMPARE(QSettings(Plik_Ustawien(), QSettings::IniFormat).value("jezyk").toString(),
                 QStringLiteral("pl"));
    }

    void Katalog_I_Ostatnie_Pliki() {
        // Two folders, so that a change of the remembered folder can be seen in the next dialog.
        QVERIFY(QDir(katalog_->path()).mkpath(QStringLiteral("a")));
        QVERIFY(QDir(katalog_->path()).mkpath(QStringLiteral("b")));
        const QString a = Plik(QStringLiteral("a/pierwszy.txt"));
        const QString b = Plik(QStringLiteral("b/R&D.xml"));
        Zapisz_Przyciskiem(a);
        // The dialog opens before the save that follows it, so each dialog shows the folder left
        // by the action before: none for the first, the folder of a for the second.
        QCOMPARE(d_.dialogi.back().Katalog, QString());
        // Makes the two files differ: a is saved with the box checked and b with it cleared. Later
        // the box tells which file was really loaded.
        Klik(QStringLiteral("chb_M0e_"));
        Zapisz_Przyciskiem(b, 2);
        QCOMPARE(d_.dialogi.back().Katalog, QFileInfo(a).absolutePath());
        // The title shows a single ampersand, while the menu text needs it doubled, as a single
        // one there would mark a shortcut key.
        QCOMPARE(okno_->windowTitle(), QStringLiteral("R&D.xml — Wpływ smukłości"));
        QVERIFY(Menu_Ostatnich()->isEnabled());
        // The last used first; an ampersand of a name is no accelerator.
        QCOMPARE(Ostatnie_W_Menu(),
                 (QStringList{QStringLiteral("&1 R&&D.xml | ") + b, Wpis(2, a)}));

        // The next run: the dialogs open in the folder of the last save, the
        // menu holds both, and an entry loads its file as "Wczytaj dane".
        Nowy_Bieg();
        Klik(QStringLiteral("btn_Wczytaj_"));
        QCOMPARE(d_.dialogi.back().Katalog, QFileInfo(b).absolutePath());
        QCOMPARE(Ostatnie_W_Menu(),
                 (QStringList{QStringLiteral("&1 R&&D.xml | ") + b, Wpis(2, a)}));
        // The new window starts with the box checked, as file a has it. It is cleared first so
        // that the load visibly checks it again.
        Klik(QStringLiteral("chb_M0e_"));
        Akcja_Menu(QStringLiteral("act_Ostatni_2"))->trigger();
        QCOMPARE(d_.komunikaty, QStringList{});
        QVERIFY(K<QCheckBox>("chb_M0e_")->isChecked());
        QCOMPARE(okno_->Plik(), a);
        QCOMPARE(okno_->windowTitle(), QStringLiteral("pierwszy.txt — Wpływ smukłości"));
        // Loading moves the entry to the top, so number 2 now means file b, and the same action
        // name loads the other file in the next step.
        QCOMPARE(Ostatnie_W_Menu(),
                 (QStringList{Wpis(1, a), QStringLiteral("&2 R&&D.xml | ") + b}));
        Akcja_Menu(QStringLiteral("act_Ostatni_2"))->trigger();
        QVERIFY(!K<QCheckBox>("chb_M0e_")->isChecked());
        QCOMPARE(okno_->Plik(), b);
        Klik(QStringLiteral("btn_Zapisz_"));
        QCOMPARE(d_.dialogi.back().Katalog, QFileInfo(b).absolutePath());

        // A file that is gone: its name in the message, and out of the list.
        QVERIFY(QFile::remove(a));
        // After the last load b is first and a second, so the entry for the deleted file is number
        // 2.
        Akcja_Menu(QStringLiteral("act_Ostatni_2"))->trigger();
        QCOMPARE(d_.komunikaty,
                 QStringList{Prefiks + a + QStringLiteral(": No such file or directory")});
        d_.komunikaty.clear();
        // A load that fails leaves the file already open as the current one.
        QCOMPARE(okno_->Plik(), b);
        QCOMPARE(Ostatnie_W_Menu(), QStringList{QStringLiteral("&1 R&&D.xml | ") + b});
        Nowy_Bieg();
        QCOMPARE(Ostatnie_W_Menu(), QStringList{QStringLiteral("&1 R&&D.xml | ") + b});

        // The list is cleared; the folder stays.
        Akcja_Menu(QStringLiteral("act_Wyczysc_Ostatnie_"))->trigger();
        QVERIFY(!Menu_Ostatnich()->isEnabled());
        // Clearing has to be stored as well; a list emptied only in the menu would be back after
        // the restart.
        Nowy_Bieg();
        QCOMPARE(Ostatnie_W_Menu(), QStringList{});
        QVERIFY(!Menu_Ostatnich()->isEnabled());
        Klik(QStringLiteral("btn_Wczytaj_"));
        QCOMPARE(d_.dialogi.back().Katalog, QFileInfo(b).absolutePath());
    }

    void Najwyzej_Osiem_Ostatnich() {
        QStringList zapisane;
        // Saves two files more than the list can hold, so the two oldest have to drop out. The
        // newest is put in front, in the order the menu shows.
        for (int i = 1; i <= TUstawienia::Maks_Ostatnich + 2; ++i) {
            zapisane.prepend(Plik(QStringLiteral("%1.txt").arg(i)));
            Zapisz_Przyciskiem(zapisane.front());
        }
        // The same file again moves to the top, once.
        Zapisz_Przyciskiem(zapisane[3]);
        zapisane.move(3, 0);
        QStringList oczekiwane;
        for (int i = 0; i < TUstawienia::Maks_Ostatnich; ++i)
            oczekiwane << Wpis(i + 1, zapisane[i]);
        QCOMPARE(Ostatnie_W_Menu(), oczekiwane);
        Nowy_Bieg();
        QCOMPARE(Ostatnie_W_Menu(), oczekiwane);
        // A picture of the menu "Plik" with its recent files.
        if (const QByteArray zrzuty = qgetenv("TREVANA_ZRZUTY"); !zrzuty.isEmpty()) {
            QMenu *plik = K<QMenu>(QStringLiteral("mnu_Plik_"));
            // popup() returns at once, where exec() would wait for the user, and it lays the menu
            // out so that its geometry can be used for the second one.
            plik->popup(okno_->mapToGlobal(QPoint(0, 0)));
            Menu_Ostatnich()->popup(plik->geometry().topRight());
            QCoreApplication::processEvents();
            // The two menus are drawn side by side: the widths add up and the taller one sets the
            // height.
            QPixmap obraz(plik->width() + Menu_Ostatnich()->width(),
                          std::max(plik->height(), Menu_Ostatnich()->height()));
            obraz.fill(Qt::white);
            plik->render(&obraz, QPoint(0, 0));
            Menu_Ostatnich()->render(&obraz, QPoint(plik->width(), 0));
            obraz.save(QString::fromLocal8Bit(zrzuty) + QStringLiteral("/menu_plik.png"));
            Menu_Ostatnich()->hide();
            plik->hide();
        }
    }

    // Two shapes get different patterns, which are asked for again in the same window and after a
    // restart. A third shape shows that nothing spills over.
    void Wzor_Pretow_Dla_Ksztaltu() {
        // Fields not set here keep their defaults, and the compare covers them as well, so a
        // control that changed by itself would show up.
        TWpisyRozmieszczenia prostokat;
        prostokat.phi = QStringLiteral("20");
        prostokat.c = QStringLiteral("35");
        prostokat.phi_s = QStringLiteral("8");
        prostokat.dg = QStringLiteral("22");
        prostokat.Na_Obwodzie = true;
        prostokat.n = 10;
        Rozmiesc([](Tdlg_Rozmiesc &dlg) {
            dlg.findChild<QComboBox *>(QStringLiteral("cbx_phi_"))
                ->setEditText(QStringLiteral("20"));
            dlg.findChild<QLineEdit *>(QStringLiteral("lbe_c_"))->setText(QStringLiteral("35"));
            dlg.findChild<QLineEdit *>(QStringLiteral("lbe_phi_s_"))->setText(QStringLiteral("8"));
            dlg.findChild<QLineEdit *>(QStringLiteral("lbe_dg_"))->setText(QStringLiteral("22"));
            dlg.findChild<QRadioButton *>(QStringLiteral("rdb_Obwod_"))->click();
            dlg.findChild<QSpinBox *>(QStringLiteral("spn_n_"))->setValue(10);
        });
        // The ten bars asked for on the perimeter have become ten rows of the table, so "OK"
        // placed the bars and did not just store the pattern.
        QCOMPARE(Liczba_Pretow(), 10);
        // "Anuluj" keeps nothing of what was typed.
        Rozmiesc(
            [&prostokat](Tdlg_Rozmiesc &dlg) {
                // The stored pattern is checked before c is changed to 50. The dialog is then
                // cancelled, and after the restart c has to be 35 again.
                QCOMPARE(dlg.Wpisy(), prostokat);
                dlg.findChild<QLineEdit *>(QStringLiteral("lbe_c_"))->setText(QStringLiteral("50"));
            },
            false);
        // The circle has a pattern of its own.
        Klik_Zakladke(3);
        TWpisyRozmieszczenia kolo;
        kolo.n = 12;
        kolo.kat0 = QStringLiteral("15");
        Rozmiesc([&kolo](Tdlg_Rozmiesc &dlg) {
            // The defaults appear although the rectangle's pattern is already stored, so the
            // circle does not borrow it.
            QCOMPARE(dlg.Wpisy(), TWpisyRozmieszczenia{});
            dlg.findChild<QSpinBox *>(QStringLiteral("spn_n_"))->setValue(12);
            dlg.findChild<QLineEdit *>(QStringLiteral("lbe_kat0_"))->setText(QStringLiteral("15"));
            QCOMPARE(dlg.Wpisy(), kolo);
        });
        QCOMPARE(Liczba_Pretow(), 12);

        Nowy_Bieg();
        Rozmiesc([&prostokat](Tdlg_Rozmiesc &dlg) {
            QCOMPARE(dlg.Wpisy(), prostokat);
            // As the dialog shows it.
            QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("cbx_phi_"))->currentText(),
                     QStringLiteral("20"));
            QVERIFY(dlg.findChild<QRadioButton *>(QStringLiteral("rdb_Obwod_"))->isChecked());
            // The count for the top row is disabled because the bars go round the perimeter, so
            // the restored choice also acts on the other controls.
            QVERIFY(!dlg.findChild<QSpinBox *>(QStringLiteral("spn_n_gora_"))->isEnabled());
        });
        Klik_Zakladke(3);
        Rozmiesc([&kolo](Tdlg_Rozmiesc &dlg) { QCOMPARE(dlg.Wpisy(), kolo); }, false);
        // No pattern was stored for the T-section, so the dialog starts from the defaults there.
        Klik_Zakladke(1);
        Rozmiesc([](Tdlg_Rozmiesc &dlg) { QCOMPARE(dlg.Wpisy(), TWpisyRozmieszczenia{}); }, false);
    }

    void Miejsce_Okna_Raportu() {
        okno_->findChild<QAction *>(QStringLiteral("act_Raport_"))->trigger();
        Tfrm_Raport *r = Raport();
        QVERIFY(r && r->isVisible());
        const QRect miejsce(130, 90, 500, 400);
        r->setGeometry(miejsce);
        // Lets the move and resize events arrive before the window is closed and its place is
        // stored.
        QCoreApplication::processEvents();
        r->close();
        Nowy_Bieg();
        okno_->findChild<QAction *>(QStringLiteral("act_Raport_"))->trigger();
        QCOMPARE(Raport()->geometry(), miejsce);
        // Still open when the program ends: kept too.
        const QRect drugie(60, 40, 600, 450);
        Raport()->setGeometry(drugie);
        QCoreApplication::processEvents();
        // Here the main window is closed while the report is open, so the report's place has to be
        // stored on this path too.
        okno_->close();
        Nowy_Bieg();
        okno_->findChild<QAction *>(QStringLiteral("act_Raport_"))->trigger();
        QCOMPARE(Raport()->geometry(), drugie);
    }

    // Each row spoils one key with a value close to a good one: a language in capitals or as a
    // number, a relative path, a count below or above the range, a text that is too long.
    void Obce_Wartosci_Jak_Brak_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("jezyk de") << "jezyk"
                                  << "de";
        QTest::newRow("jezyk EN") << "jezyk"
                                  << "EN";
        QTest::newRow("jezyk liczba") << "jezyk"
                                      << "1";
        QTest::newRow("katalog wzgledny") << "katalog"
                                          << "dane/slupy";
        QTest::newRow("ostatni wzgledny") << "ostatnie"
                                          << "a.txt";
        QTest::newRow("licznik ujemny") << "rozmieszczenie_prostokat/n_gora"
                                        << "-1";
        QTest::newRow("licznik nie liczba") << "rozmieszczenie_prostokat/n_gora"
                                            << "trzy";
        QTest::newRow("licznik za duzy") << "rozmieszczenie_prostokat/n"
                                         << "1000";
        QTest::newRow("obwod tak") << "rozmieszczenie_prostokat/na_obwodzie"
                                   << "tak";
        // Digits alone, so the value is refused for its length of 65 and not for what it contains.
        QTest::newRow("tekst za dlugi") << "rozmieszczenie_prostokat/c" << QString(65, u'3');
        QTest::newRow("kruszywo za dlugie") << "rozmieszczenie_prostokat/dg" << QString(65, u'3');
        QTest::newRow("miejsce raportu") << "okno_raportu/miejsce"
                                         << "nie geometria";
    }

    void Obce_Wartosci_Jak_Brak() {
        QFETCH(QString, klucz);
        QFETCH(QString, wartosc);
        {
            // A whole pattern as the program writes it, and one value changed.
            QSettings s(Plik_Ustawien(), QSettings::IniFormat);
            // Valid values throughout, so if the pattern is refused, the one changed value is the
            // cause. There is no entry for dg here, and the pattern still counts as complete in
            // the rows that spoil another key.
            const std::pair<const char *, const char *> wzor[] = {{"phi", "20"},
                                                                  {"c", "35"},
                                                                  {"phi_s", "8"},
                                                                  {"kat0", "0"},
                                                                  {"na_obwodzie", "false"},
                                                                  {"n_gora", "4"},
                                                                  {"n_dol", "4"},
                                                                  {"n_bok", "1"},
                                                                  {"n", "8"}};
            for (const auto &[pole, tekst] : wzor)
                s.setValue(QStringLiteral("rozmieszczenie_prostokat/") + QLatin1String(pole),
                           QString::fromLatin1(tekst));
            s.setValue(klucz, wartosc);
        }
        // The QSettings object ended with the block above and wrote its values out, so the new
        // window finds them in the file.
        Nowy_Bieg();
        if (klucz.startsWith(QStringLiteral("rozmieszczenie"))) {
            // One bad field makes the whole pattern count as not stored; the good fields beside it
            // are not mixed with defaults.
            QCOMPARE(ustawienia_->Wzor(0), std::nullopt);
            Rozmiesc([](Tdlg_Rozmiesc &dlg) { QCOMPARE(dlg.Wpisy(), TWpisyRozmieszczenia{}); },
                     false);
        } else {
            // A bad value under another key leaves the pattern readable, so the damage stays with
            // its own key.
            QVERIFY(ustawienia_->Wzor(0).has_value());
        }
        // No row stores a good language, folder or file list, so these checks hold for the whole
        // table.
        QCOMPARE(ustawienia_->Jezyk(), std::nullopt);
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
        QCOMPARE(ustawienia_->Katalog(), QString());
        QCOMPARE(ustawienia_->Ostatnie(), QStringList{});
        QVERIFY(!Menu_Ostatnich()->isEnabled());
        okno_->findChild<QAction *>(QStringLiteral("act_Raport_"))->trigger();
        QVERIFY(Raport()->isVisible());
        // The report opens in its normal size, taken from a second report window made for this
        // compare instead of from fixed numbers.
        QCOMPARE(Raport()->size(), Tfrm_Raport(okno_.get()).size());
    }

    void Zwykle_Miejsce() {
        // The program's settings: $XDG_CONFIG_HOME/trevana/trevana.conf, the
        // place QStandardPaths gives (here, in Qt's test mode, not the
        // user's own).
        QCOMPARE(TUstawienia(QString()).Plik(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/trevana/trevana.conf"));
        // Qt's test mode puts ".qttest" into the path. The check makes sure that the run does not
        // point at the user's own configuration.
        QVERIFY(TUstawienia(QString()).Plik().contains(QStringLiteral("/.qttest/")));
        QCOMPARE(TUstawienia().Plik(), QString());
    }

    void Bez_Pliku_Pamieta_Tylko_Okno() {
        // A window without settings (the other window tests): the folder and
        // the recent files last while it lives, and nothing is written.
        Nowe_Okno();
        const QString a = Plik(QStringLiteral("a.txt"));
        Zapisz_Przyciskiem(a);
        Klik(QStringLiteral("btn_Wczytaj_"));
        // The folder is remembered inside this window, although there is no file to keep it in.
        QCOMPARE(d_.dialogi.back().Katalog, katalog_->path());
        QCOMPARE(Ostatnie_W_Menu(), QStringList{Wpis(1, a)});
        Klik(QStringLiteral("img_English_"));
        // The next window is Polish with an empty list, so neither the language nor the files were
        // passed on through some shared state.
        Nowe_Okno();
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
        QCOMPARE(Ostatnie_W_Menu(), QStringList{});
        QVERIFY(!QFile::exists(Plik_Ustawien()));
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoUstawienia>(argc, argv);
}

#include "test_okno_ustawienia.moc"
