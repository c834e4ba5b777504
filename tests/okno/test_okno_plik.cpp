// The data file behind "Zapisz dane" and "Wczytaj dane": what is written, what
// a load restores, and the files that are refused.
#include "tests/okno/pomocnicze_okna.hpp"

#include <sys/stat.h>

using namespace trevana;
using namespace testy;

class TestOknoPlik : public TTestOkna {
    Q_OBJECT
public:
    using TTestOkna::TTestOkna;

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a test with a
    // _data slot around each of its rows.
    void init() { Przygotuj(); }
    void cleanup() { Sprzatnij(); }

    void Zapis_Po_Starcie() {
        const QString sciezka = Plik(QStringLiteral("start.txt"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(Czytaj(sciezka), Plik_Linii(Linie_Startowe()));
        // Checked before dialogi[0] is read: a failed QCOMPARE returns from the test, so an empty
        // list is not indexed.
        QCOMPARE(d_.dialogi.size(), std::size_t{1});
        const TUstawieniaDialogu &u = d_.dialogi[0];
        QVERIFY(u.Zapis);
        QCOMPARE(u.Tytul, QStringLiteral("Zapisywanie danych"));
        QCOMPARE(u.Nazwa, QStringLiteral("dane_smukłość"));
        QCOMPARE(u.Rozszerzenie, QStringLiteral("txt"));
        QCOMPARE(u.Filtry, (QStringList{"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)",
                                        "Wszystkie pliki (*.*)"}));
        // Nothing in the window changes, no message confirms it.
        QCOMPARE(Podpisy(), Poczatkowe);
    }

    // No file is prepared for either click, so both dialogs end without a choice and neither
    // button may go on to read or write.
    void Anulowanie_Niczego_Nie_Zmienia() {
        Oblicz();
        // Taken after a calculation, so the captions hold results. A completed load resets them,
        // so a load that carried on after the cancel would show up in the comparison below.
        const QStringList stan = Stan_Okna(1) + Podpisy();
        Klik(QStringLiteral("btn_Zapisz_"));
        Klik(QStringLiteral("btn_Wczytaj_"));
        QCOMPARE(d_.dialogi.size(), std::size_t{2});
        QVERIFY(!d_.dialogi[1].Zapis);
        QCOMPARE(d_.dialogi[1].Tytul, QStringLiteral("Wczytywanie danych"));
        QCOMPARE(d_.dialogi[1].Filtry, d_.dialogi[0].Filtry);
        QCOMPARE(d_.dialogi[1].Nazwa, QStringLiteral("dane_smukłość"));
        QCOMPARE(Stan_Okna(1) + Podpisy(), stan);
        QVERIFY(QDir(katalog_->path()).isEmpty());
    }

    void Zapis_Zmiana_Wczytanie_data() {
        QTest::addColumn<int>("typ_zapisu");
        QTest::addColumn<int>("typ_odczytu");
        QTest::addColumn<char>("pierwszy_znak");
        QTest::newRow("tekst") << 1 << 1 << '1';
        QTest::newRow("xml") << 2 << 2 << '<';
        QTest::newRow("wszystkie pliki: tekst") << 3 << 3 << '1';
        // Saved as XML but opened under "all files": the type picked says nothing about the
        // format, so the load has to find it from the content.
        QTest::newRow("xml rozpoznany po tresci") << 2 << 3 << '<';
    }

    // Round trip: fill, save, overwrite everything that was saved, load, compare. The typ_zapisu
    // and typ_odczytu columns let the two dialogs pick different file types.
    void Zapis_Zmiana_Wczytanie() {
        QFETCH(int, typ_zapisu);
        QFETCH(int, typ_odczytu);
        QFETCH(char, pierwszy_znak);
        Wypelnij_Inaczej();
        const QStringList zapisany = Stan_Okna(3);
        const QString sciezka = Plik(QStringLiteral("dane"));
        Zapisz_Przyciskiem(sciezka, typ_zapisu);
        QCOMPARE(Czytaj(sciezka).at(0), pierwszy_znak);
        // Change everything back, more bars, a run with results.
        Klik_Zakladke(3);
        Klik(QStringLiteral("rdb_Usztywn_"));
        Klik(QStringLiteral("chb_M0e_"));
        Klik(QStringLiteral("chb_K1_K2_"));
        // One value for all the named fields, so that what the load brings back must come from the
        // file.
        for (const char *p : Nazwy_Pol)
            E(QString::fromLatin1(p))->setText(QStringLiteral("7"));
        // Two bars more than the file holds, so the load has to reduce the count too: rows 4 and 5
        // must disappear.
        Ustaw_Liczbe(5);
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 3; ++j)
                E(Komorka(i, j))->setText(QStringLiteral("-1"));
        // Guards the test itself: if the edits had left the state as saved, the comparison after
        // the load would pass even for a load that did nothing.
        QVERIFY(Stan_Okna(3) != zapisany);
        Wczytaj_Przyciskiem(sciezka, typ_odczytu);
        QCOMPARE(Stan_Okna(3), zapisany);
        // A load discards the results on show: the captions go to their reset values, since they
        // belonged to the input that was replaced.
        QCOMPARE(Podpisy(), Wyzerowane);
        // int{} widens the stored type, because QCOMPARE needs both operands of one type.
        QCOMPARE(int{okno_->Projekt().Stan.Typ_Przekroju}, 1);
        QVERIFY(!okno_->Projekt().Stan.Usztywniony);
        // Rows beyond the loaded count keep their texts, hidden.
        QCOMPARE(E(Komorka(4, 1))->text(), QStringLiteral("-1"));
        QVERIFY(!E(Komorka(4, 1))->isVisible());
        // The section was refreshed from the loaded texts (bars drawn).
        QCOMPARE(okno_->Projekt().Stan.Przekroj.bd1, 3.5);
        // Three loaded bars on top of six other primitives make 9; a drawing still showing the
        // five bars from before the load would have 11.
        QCOMPARE(Obraz().Rysunek().size(), std::size_t{6 + 3});
    }

    void Wczytanie_Kola() {
        Klik_Zakladke(3);
        E("lbe_r_")->setText(QStringLiteral("0,25"));
        const QString sciezka = Plik(QStringLiteral("kolo.txt"));
        Zapisz_Przyciskiem(sciezka);
        // Leaves the circle's tab before loading, so that tab 3 below can only come from the file.
        Klik_Zakladke(1);
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), 3);
        // The concrete panel must sit on the sheet the load selected: a child of another sheet
        // would be hidden along with it.
        QCOMPARE(K("pnl_Beton_")->parentWidget()->objectName(), QStringLiteral("tsh_Kolo_"));
        QVERIFY(E("lbe_r_")->isVisible());
        for (const char *n : {"lbe_bd1_", "lbe_h_", "lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"})
            QVERIFY2(!E(n)->isVisible(), n);
        // The field's text uses a decimal comma, "0,25"; the section holds the parsed number 0.25.
        QCOMPARE(okno_->Projekt().Stan.Przekroj.r, 0.25);
        // Depends on the drawing order: the ellipse is the sixth primitive, so drawing something
        // new before it shifts this index.
        QCOMPARE(Obraz().Rysunek()[5].Rodzaj, TPrymityw::TRodzaj::Elipsa);
    }

    void Wczytanie_Przestawia_K1_K2_I_Zachowuje_Linie_16_17() {
        QStringList linie = Linie_Startowe();
        linie[3] = "TRUE";
        linie[15] = "2,5";
        linie[16] = "3,5";
        const QString sciezka = Plik(QStringLiteral("k.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QVERIFY(K<QCheckBox>("chb_K1_K2_")->isChecked());
        QVERIFY(okno_->Projekt().Flagi.K1_K2_Uzytkownika);
        QCOMPARE(Opis("lbe_Teta1_K1_")->text(), QStringLiteral("k1 [-]"));
        QCOMPARE(Opis("lbe_Teta2_K2_")->text(), QStringLiteral("k2 [-]"));
        QCOMPARE(E("lbe_Teta1_K1_")->text(), QStringLiteral("2,5"));
        QCOMPARE(E("lbe_Teta2_K2_")->text(), QStringLiteral("3,5"));
    }

    // Both choices are tried, because with one alone a load that always picked that choice would
    // pass.
    void Linia_2_Inna_Niz_0_I_1_Zachowuje_Wybor_data() {
        QTest::addColumn<bool>("usztywniony");
        QTest::newRow("usztywniony") << true;
        QTest::newRow("nieusztywniony") << false;
    }

    void Linia_2_Inna_Niz_0_I_1_Zachowuje_Wybor() {
        QFETCH(bool, usztywniony);
        // The window starts with "usztywniony" selected, so only the other row needs a click.
        if (!usztywniony) Klik(QStringLiteral("rdb_Nieusztywn_"));
        QStringList linie = Linie_Startowe();
        linie[1] = "7";
        const QString sciezka = Plik(QStringLiteral("7.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QVERIFY(d_.komunikaty.isEmpty());
        QCOMPARE(K<QRadioButton>("rdb_Usztywn_")->isChecked(), usztywniony);
        QCOMPARE(K<QRadioButton>("rdb_Nieusztywn_")->isChecked(), !usztywniony);
        QCOMPARE(okno_->Projekt().Stan.Usztywniony, usztywniony);
        QCOMPARE(L("lbl_MNS_Mede_")->isVisible(), usztywniony);
    }

    // Words count in any letter case, and a number is true unless it is 0, so -2 is true. Other
    // words are refused, as the "tak" row of the rejected files shows.
    void Wartosci_Logiczne_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<bool>("wartosc");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("tRuE") << "tRuE" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-2") << "-2" << true;
        QTest::newRow("0") << "0" << false;
    }

    void Wartosci_Logiczne() {
        QFETCH(QString, linia);
        QFETCH(bool, wartosc);
        QStringList linie = Linie_Startowe();
        linie[2] = linia;
        const QString sciezka = Plik(QStringLiteral("b.txt"));
        Zapisz(sciezka, Plik_Linii(linie));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(K<QCheckBox>("chb_M0e_")->isChecked(), wartosc);
        QCOMPARE(okno_->Projekt().Flagi.Bez_Obciazenia_Poprzecznego, wartosc);
        // The switch means no transverse load, and the M0e field is enabled only while it is off,
        // hence the negation.
        QCOMPARE(E("lbe_M0e_")->isEnabled(), !wartosc);
    }

    void Plik_Z_LF() {
        const QString sciezka = Plik(QStringLiteral("lf.txt"));
        QStringList linie = Linie_Startowe();
        linie[0] = "2";
        linie[4] = "35";
        Zapisz(sciezka, Plik_Linii(linie, "\n"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_fck_")->text(), QStringLiteral("35"));
        QCOMPARE(E("lbe_Es_")->text(), QStringLiteral("200"));
        QCOMPARE(K<QTabWidget>("pgc_Zakladki_")->currentIndex(), 2);
    }

    void Polskie_Znaki_Tam_I_Z_Powrotem() {
        E("lbe_fck_")->setText(QStringLiteral("ąęłóśżź"));
        E("lbe_M0e_")->setText(QStringLiteral("Ćń"));
        const QString sciezka = Plik(QStringLiteral("pl.txt"));
        Zapisz_Przyciskiem(sciezka);
        const QByteArray bajty = Czytaj(sciezka);
        // Seven letters give seven bytes in Windows-1250, where UTF-8 would take 14. The trailing
        // \r is the rest of CR LF after the split at \n.
        QCOMPARE(bajty.split('\n').at(4), QByteArray("\xB9\xEA\xB3\xF3\x9C\xBF\x9F\r"));
        // Overwritten before the load, so the Polish letters checked below must have been decoded
        // from the file.
        E("lbe_fck_")->setText(QStringLiteral("50"));
        E("lbe_M0e_")->setText(QStringLiteral("0"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_fck_")->text(), QStringLiteral("ąęłóśżź"));
        QCOMPARE(E("lbe_M0e_")->text(), QStringLiteral("Ćń"));
    }

    void Nieudany_Zapis_Zostawia_Poprzedni_Plik() {
        const QString sciezka = Plik(QStringLiteral("stary.txt"));
        Zapisz_Przyciskiem(sciezka);
        const QByteArray przedtem = Czytaj(sciezka);
        // A text the code page cannot hold: the save is refused whole.
        E("lbe_L_")->setText(QStringLiteral("5 漢"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(
            d_.komunikaty,
            QStringList{Prefiks + QStringLiteral("The character '漢' (U+6F22) in line 18 cannot be "
                                                 "written in the Windows-1250 code page")});
        QCOMPARE(Czytaj(sciezka), przedtem);
        // A folder that does not exist.
        d_.komunikaty.clear();
        // Back to a text the code page can hold, which leaves the absent folder as the sole reason
        // for the next refusal.
        E("lbe_L_")->setText(QStringLiteral("5"));
        Zapisz_Przyciskiem(Plik(QStringLiteral("brak/dane.txt")));
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + QStringLiteral("No such file or directory")});
        QVERIFY(!QFile::exists(Plik(QStringLiteral("brak/dane.txt"))));
        QCOMPARE(Czytaj(sciezka), przedtem);
        d_.komunikaty.clear();
    }

    // The expected messages leave out the file's path, which Odrzucony_Plik puts in front.
    void Odrzucone_Pliki_Niczego_Nie_Zmieniaja_data() {
        QTest::addColumn<QByteArray>("zawartosc");
        QTest::addColumn<QString>("komunikat");
        QStringList linie = Linie_Startowe();
        QTest::newRow("urwany po linii 20")
            << Plik_Linii(linie.mid(0, 20))
            << "The file ends after line 20, before the bar count in line 25";
        QTest::newRow("UTF-8 z BOM")
            << "\xEF\xBB\xBF" + Plik_Linii(linie)
            << "The file is in UTF-8 (it starts with a UTF-8 byte order "
               "mark), not in Windows-1250, which a text data file must be";
        QTest::newRow("same CR") << Plik_Linii(linie, "\r")
                                 << "The lines of the file end in CR alone; the lines of a text "
                                    "data file end in CR LF (or LF)";

        // The list is rebuilt before each edit, so a row carries one fault and its message cannot
        // come from the previous one.
        linie = Linie_Startowe();
        linie[2] = "tak";
        QTest::newRow("zle slowo w linii 3")
            << Plik_Linii(linie) << "'tak' is not a valid boolean value (line 3)";
        linie = Linie_Startowe();
        linie[0] = "7";
        QTest::newRow("typ 7") << Plik_Linii(linie)
                               << "Not a data file: section type 7 in line 1 (expected 0 to 3)";
        linie = Linie_Startowe();
        // The first count above the allowed 1 to 50.
        linie[24] = "51";
        QTest::newRow("51 pretow")
            << Plik_Linii(linie)
            << "Not a data file: the bar count 51 is outside 1 to 50 (line 25)";
        linie = Linie_Startowe();
        linie[0] = "x";
        QTest::newRow("litera w linii 1") << Plik_Linii(linie) << "Invalid numeric input (line 1)";
    }

    void Odrzucone_Pliki_Niczego_Nie_Zmieniaja() {
        QFETCH(QByteArray, zawartosc);
        QFETCH(QString, komunikat);
        Odrzucony_Plik(zawartosc, komunikat, 1);
    }

    // Crafted XML files, loaded as XML (file type 2): refused at once with
    // a message of a reasonable length for the message box.
    void Odrzucone_Pliki_Xml_data() {
        QTest::addColumn<QByteArray>("zawartosc");
        QTest::addColumn<QString>("komunikat");
        QByteArray atrybuty;
        // Attributes a0 to a4999 take 43,890 bytes: 5 characters each plus 18,890 digits. That
        // stays under the 64 KiB limit, so the row reaches the attribute check instead of being
        // refused for size.
        for (int k = 0; k < 5000; ++k)
            atrybuty += " a" + QByteArray::number(k) + "=''";
        QTest::newRow("tysiace atrybutow")
            << "<?xml version=\"1.0\"?>\n<trevana-dane wersja=\"1\"" + atrybuty + "/>"
            << "Not a data file: <trevana-dane> has an unknown attribute (line 2)";
        // The message quotes the first 40 of the 4000 characters and an ellipsis, which keeps it
        // readable in a box.
        QTest::newRow("ogromna nazwa") << "<" + QByteArray(4000, 'x') + "/>"
                                       << "Not a data file: root element <" + QString(40, 'x') +
                                              "…> (expected <trevana-dane>) (line 1)";
        // One byte over the limit: '<' plus Maks_Rozmiar_Xml blanks. The size is reported, not the
        // broken XML, so it is checked before parsing.
        QTest::newRow("za duzy") << "<" + QByteArray(Maks_Rozmiar_Xml, ' ')
                                 << "Not a data file: larger than 64 KiB, the limit of an XML "
                                    "data file";
    }

    void Odrzucone_Pliki_Xml() {
        QFETCH(QByteArray, zawartosc);
        QFETCH(QString, komunikat);
        Odrzucony_Plik(zawartosc, komunikat, 2);
    }

    void Nazwany_Potok_Nie_Blokuje_Okna() {
        // A named pipe with no one at the other end: both buttons report it
        // at once, and nothing in the window changes.
        const QString rura = Plik(QStringLiteral("rura"));
        // A plain open of a FIFO waits until the other end is opened too. Load and save must
        // therefore look at the kind of file before opening it, or this test would hang.
        QVERIFY(::mkfifo(QFile::encodeName(rura).constData(), 0600) == 0);
        Wypelnij_Inaczej();
        const QStringList stan = Stan_Okna(3);
        Wczytaj_Przyciskiem(rura);
        Zapisz_Przyciskiem(rura);
        // The list is in click order, load then save; the load's message starts with the path, the
        // save's does not.
        QCOMPARE(d_.komunikaty,
                 (QStringList{Prefiks + rura +
                                  QStringLiteral(": Cannot load from a named pipe (FIFO): a "
                                                 "data file must be a regular file"),
                              Prefiks + QStringLiteral("Cannot save to a named pipe (FIFO): a "
                                                       "data file must be a regular file or a "
                                                       "device")}));
        QCOMPARE(Stan_Okna(3), stan);
        d_.komunikaty.clear();
    }

    // The language belongs to the window, not to the data: saving in English gives the same bytes
    // as in Polish, and loading keeps whichever language is on, tried both ways.
    void Jezyk_Nie_Jest_Zapisywany() {
        Klik(QStringLiteral("img_English_"));
        const QString sciezka = Plik(QStringLiteral("en.txt"));
        Zapisz_Przyciskiem(sciezka);
        QCOMPARE(Czytaj(sciezka), Plik_Linii(Linie_Startowe()));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(okno_->Jezyk(), std::uint8_t{1});
        QCOMPARE(okno_->windowTitle(), QStringLiteral("en.txt — Slenderness effect"));
        Klik(QStringLiteral("img_Polski_"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(okno_->Jezyk(), std::uint8_t{0});
    }

    // The field bs is filled on tab 1 and saved from tab 0, where it is hidden. The file still has
    // to carry it, so going back to tab 1 after a load finds the value.
    void Ukryte_Wymiary_Przetrwaja() {
        Klik_Zakladke(1);
        E("lbe_bs_")->setText(QStringLiteral("0,25"));
        Klik_Zakladke(0);
        const QString sciezka = Plik(QStringLiteral("t.txt"));
        Zapisz_Przyciskiem(sciezka);
        // A different value, so that 0,25 below is read from the file and not left over in the
        // field.
        E("lbe_bs_")->setText(QStringLiteral("0,3"));
        Wczytaj_Przyciskiem(sciezka);
        QCOMPARE(E("lbe_bs_")->text(), QStringLiteral("0,25"));
        QVERIFY(!E("lbe_bs_")->isVisible());
    }

    void Dialogi_Qt_Zwracaja_Plik_I_Typ() {
        // The real dialogs behind the seam, answered as a user would.
        TDialogiQt qt;
        TUstawieniaDialogu zapis;
        zapis.Zapis = true;
        zapis.Tytul = QStringLiteral("Zapisywanie danych");
        zapis.Nazwa = QStringLiteral("dane_smukłość");
        zapis.Rozszerzenie = QStringLiteral("txt");
        zapis.Filtry = QStringList{"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)",
                                   "Wszystkie pliki (*.*)"};
        // Call this before qt.Plik(), which blocks until its dialog closes: the zero timer fires
        // inside the dialog's own event loop. The lambda copies its arguments because the caller's
        // temporary name is gone by then.
        const auto odpowiedz = [this](int strzalek_w_dol, const QString &nazwa) {
            QTimer::singleShot(0, [=, this] {
                auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(d);
                // Save asks before replacing a file; open takes existing files only.
                if (d->acceptMode() == QFileDialog::AcceptSave)
                    QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
                else
                    QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
                // The bare names typed below are resolved against this folder.
                d->setDirectory(katalog_->path());
                // fileTypeCombo and fileNameEdit are the object names inside Qt's own file dialog;
                // a native system dialog has no such child widgets to find.
                auto *typy = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                QVERIFY(typy);
                // Each Down moves one filter on from the first, so the returned type is the number
                // of presses plus 1: 0 gives text, 1 gives XML, 2 gives all files.
                for (int i = 0; i < strzalek_w_dol; ++i)
                    QTest::keyClick(typy, Qt::Key_Down);
                auto *pole = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(pole);
                pole->setText(nazwa);
                QTest::keyClick(pole, Qt::Key_Return);
            });
        };
        // Save, XML type: the suffix of that type is added.
        odpowiedz(1, QStringLiteral("plik"));
        auto wybor = qt.Plik(okno_.get(), zapis);
        QVERIFY(wybor);
        QCOMPARE(wybor->Typ, 2);
        // The suffix follows the chosen filter and not Rozszerzenie, which is still "txt" here.
        QCOMPARE(QFileInfo(wybor->Sciezka).fileName(), QStringLiteral("plik.xml"));
        // Save, text type: "txt" is added.
        odpowiedz(0, QStringLiteral("dane"));
        wybor = qt.Plik(okno_.get(), zapis);
        QVERIFY(wybor);
        QCOMPARE(wybor->Typ, 1);
        QCOMPARE(QFileInfo(wybor->Sciezka).fileName(), QStringLiteral("dane.txt"));
        // Open, "all files": an existing file of any name.
        Zapisz(Plik(QStringLiteral("cokolwiek.dat")), Plik_Linii(Linie_Startowe()));
        // Shares the filters and the suggested name with the save dialog; only the direction and
        // the title differ.
        TUstawieniaDialogu odczyt = zapis;
        odczyt.Zapis = false;
        odczyt.Tytul = QStringLiteral("Wczytywanie danych");
        odpowiedz(2, QStringLiteral("cokolwiek.dat"));
        wybor = qt.Plik(okno_.get(), odczyt);
        QVERIFY(wybor);
        QCOMPARE(wybor->Typ, 3);
        QCOMPARE(wybor->Sciezka, Plik(QStringLiteral("cokolwiek.dat")));
        // Cancelled.
        QTimer::singleShot(0, [] {
            // Queued before the call for the same reason as the answers above; rejecting the
            // dialog must come back as an empty optional.
            if (auto *d = QApplication::activeModalWidget()) static_cast<QDialog *>(d)->reject();
        });
        QVERIFY(!qt.Plik(okno_.get(), odczyt));
    }

private:
    // Loads `zawartosc` as a file of type `typ`: refused with `komunikat`,
    // and nothing in the window changes.
    void Odrzucony_Plik(const QByteArray &zawartosc, const QString &komunikat, int typ) {
        // Filled with other than the starting data and calculated, so that a partly applied load
        // would have fields and results to disturb.
        Wypelnij_Inaczej();
        Oblicz();
        // The checks below compare the whole list, so messages from the calculation must not
        // remain in it.
        d_.komunikaty.clear();
        const QStringList stan = Stan_Okna(3) + Podpisy();
        // The drawing is compared separately, by its number of primitives, because a load redraws
        // the section as well as filling the fields.
        const auto rysunek = Obraz().Rysunek().size();
        const QString sciezka = Plik(QStringLiteral("zly.txt"));
        Zapisz(sciezka, zawartosc);
        Wczytaj_Przyciskiem(sciezka, typ);
        // The message names the file, then what is wrong with it.
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + sciezka + QStringLiteral(": ") + komunikat});
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        QCOMPARE(Obraz().Rysunek().size(), rysunek);
        d_.komunikaty.clear();
        // A file that is not there.
        Wczytaj_Przyciskiem(Plik(QStringLiteral("nie_ma.txt")));
        QCOMPARE(d_.komunikaty, QStringList{Prefiks + Plik(QStringLiteral("nie_ma.txt")) +
                                            QStringLiteral(": No such file or directory")});
        // The same snapshot serves both attempts, so the refused file and the absent one together
        // must have left no trace.
        QCOMPARE(Stan_Okna(3) + Podpisy(), stan);
        d_.komunikaty.clear();
    }
};

int main(int argc, char **argv) {
    return Uruchom<TestOknoPlik>(argc, argv);
}

#include "test_okno_plik.moc"
