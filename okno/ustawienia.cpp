/*
 * Keeps the program's remembered choices as key and value pairs and checks them as they are read
 * back. Readers and writers go through Czytaj and Zapisz, which choose between a QSettings object
 * and a hash in memory, so the rest of the class need not know which is in use. Writers finish
 * with Utrwal, once after all the keys of one change. Readers test type and content and answer
 * with nullopt or an empty value when something does not fit.
 */
#include "okno/ustawienia.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <array>

namespace trevana {

namespace {

const QString Klucz_Jezyka = QStringLiteral("jezyk");
const QString Klucz_Katalogu = QStringLiteral("katalog");
const QString Klucz_Ostatnich = QStringLiteral("ostatnie");
const QString Klucz_Raportu = QStringLiteral("okno_raportu/miejsce");
// The position is the language's number and the text is what gets stored, so a changed order or
// spelling alters how existing settings read.
constexpr std::array<const char *, 2> Jezyki = {"pl", "en"};
constexpr std::array<const char *, 4> Ksztalty = {"prostokat", "teownik", "dwuteownik", "kolo"};

// A count of "Rozmieść pręty" as its spin boxes take it.
constexpr int Najwiecej_W_Polu = 999;
// A number field's text longer than this is no text the dialog wrote.
constexpr qsizetype Najdluzszy_Tekst = 64;

// Indexes Ksztalty without a check, so typ must be below 4; Wzor and Zapisz_Wzor test it first.
// Type 1 with "phi" gives "rozmieszczenie_teownik/phi".
QString Klucz_Wzoru(std::uint8_t typ, const char *pole) {
    return QStringLiteral("rozmieszczenie_%1/%2")
        .arg(QLatin1String(Ksztalty[typ]), QLatin1String(pole));
}

// A stored value as the text it was written as (INI keeps every value as
// text; a list or a number of the wrong kind is not one).
std::optional<QString> Tekst(const QVariant &v) {
    // A missing key comes as an invalid QVariant and fails this test too.
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

} // namespace

TUstawienia::TUstawienia() = default;

TUstawienia::TUstawienia(const QString &plik)
    : plik_(plik.isEmpty()
                ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              QStringLiteral("trevana"), QStringLiteral("trevana"))
                : std::make_unique<QSettings>(plik, QSettings::IniFormat)) {}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TUstawienia::~TUstawienia() = default;

QString TUstawienia::Plik() const {
    return plik_ ? plik_->fileName() : QString();
}

QVariant TUstawienia::Czytaj(const QString &klucz) const {
    if (plik_) return plik_->value(klucz);
    return pamiec_.value(klucz);
}

void TUstawienia::Zapisz(const QString &klucz, const QVariant &wartosc) {
    if (plik_)
        plik_->setValue(klucz, wartosc);
    else
        pamiec_.insert(klucz, wartosc);
}

void TUstawienia::Utrwal() {
    // Written at once: a later crash or kill keeps it. A file that cannot be
    // written (a read-only home) only means that nothing is remembered.
    if (plik_) plik_->sync();
}

std::optional<std::uint8_t> TUstawienia::Jezyk() const {
    const std::optional<QString> t = Tekst(Czytaj(Klucz_Jezyka));
    for (std::uint8_t j = 0; t && j < Jezyki.size(); ++j)
        if (*t == QLatin1String(Jezyki[j])) return j;
    return std::nullopt;
}

void TUstawienia::Zapisz_Jezyk(std::uint8_t jezyk) {
    // Any number other than 0 is stored as "en" and reads back as 1.
    Zapisz(Klucz_Jezyka, QString::fromLatin1(Jezyki[jezyk == 0 ? 0 : 1]));
    Utrwal();
}

QString TUstawienia::Katalog() const {
    const std::optional<QString> t = Tekst(Czytaj(Klucz_Katalogu));
    // A relative path would depend on the directory the program was started from, so it counts as
    // not stored.
    return t && QDir::isAbsolutePath(*t) ? QDir::cleanPath(*t) : QString();
}

QStringList TUstawienia::Ostatnie() const {
    const QVariant v = Czytaj(Klucz_Ostatnich);
    QStringList lista;
    // QSettings reads a list of one entry back from an INI file as a plain string, so both types
    // are taken; toStringList makes a one-entry list of it.
    if (v.typeId() != QMetaType::QStringList && v.typeId() != QMetaType::QString) return lista;
    for (const QString &sciezka : v.toStringList()) {
        if (!QDir::isAbsolutePath(sciezka)) continue;
        const QString czysta = QDir::cleanPath(sciezka);
        // Compared after cleaning, so "/a/x" and "/a/./x" take one place. Skipped entries do not
        // count towards the limit.
        if (!lista.contains(czysta)) lista << czysta;
        if (lista.size() == Maks_Ostatnich) break;
    }
    return lista;
}

void TUstawienia::Zapisz_Ostatnie(const QStringList &lista) {
    Zapisz(Klucz_Ostatnich, lista);
    Utrwal();
}

// The folder is written without a sync of its own, because Zapisz_Ostatnie ends with one for both
// keys. Using C when the list is A, B, C gives C, A, B; a new ninth file pushes the oldest out.
void TUstawienia::Plik_Uzyty(const QString &sciezka) {
    const QFileInfo plik(sciezka);
    Zapisz(Klucz_Katalogu, plik.absolutePath());
    // The same cleaned form that Ostatnie returns; otherwise removeAll would miss the old entry
    // and the file would be listed twice.
    const QString pelna = QDir::cleanPath(plik.absoluteFilePath());
    QStringList lista = Ostatnie();
    lista.removeAll(pelna);
    lista.prepend(pelna);
    Zapisz_Ostatnie(lista.mid(0, Maks_Ostatnich));
}

void TUstawienia::Usun_Ostatni(const QString &sciezka) {
    QStringList lista = Ostatnie();
    // A path not in the list causes no write.
    if (lista.removeAll(QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath())) > 0)
        Zapisz_Ostatnie(lista);
}

void TUstawienia::Wyczysc_Ostatnie() {
    Zapisz_Ostatnie({});
}

std::optional<TWpisyRozmieszczenia> TUstawienia::Wzor(std::uint8_t typ) const {
    if (typ >= Ksztalty.size()) return std::nullopt;
    TWpisyRozmieszczenia w;
    const auto tekst = [&](const char *pole, QString &cel) {
        const std::optional<QString> t = Tekst(Czytaj(Klucz_Wzoru(typ, pole)));
        if (!t || t->size() > Najdluzszy_Tekst) return false;
        cel = *t;
        return true;
    };
    // `ok` stays false when there is no text, so the 0 put in its place is not taken for a count.
    // "12" is accepted; "-1", "1000" and "3.5" are not.
    const auto liczba = [&](const char *pole, int &cel) {
        bool ok = false;
        const std::optional<QString> t = Tekst(Czytaj(Klucz_Wzoru(typ, pole)));
        const int n = t ? t->toInt(&ok) : 0;
        if (!ok || n < 0 || n > Najwiecej_W_Polu) return false;
        cel = n;
        return true;
    };
    QString obwod;
    // All or nothing: one bad field drops the whole pattern, so stored values are not mixed with
    // defaults.
    if (!tekst("phi", w.phi) || !tekst("c", w.c) || !tekst("phi_s", w.phi_s) ||
        !tekst("kat0", w.kat0) || !tekst("na_obwodzie", obwod) || !liczba("n_gora", w.n_gora) ||
        !liczba("n_dol", w.n_dol) || !liczba("n_bok", w.n_bok) || !liczba("n", w.n))
        return std::nullopt;
    if (obwod != QLatin1String("true") && obwod != QLatin1String("false")) return std::nullopt;
    w.Na_Obwodzie = obwod == QLatin1String("true");
    // A pattern stored before the aggregate size had its field keeps the
    // default; one stored with an unreadable size is not taken.
    if (Czytaj(Klucz_Wzoru(typ, "dg")).isValid() && !tekst("dg", w.dg)) return std::nullopt;
    return w;
}

void TUstawienia::Zapisz_Wzor(std::uint8_t typ, const TWpisyRozmieszczenia &w) {
    if (typ >= Ksztalty.size()) return;
    // The names must match those Wzor reads. Counts and the flag are turned into text because
    // Tekst accepts strings only, and the hash in memory would hand an int back as an int.
    const std::pair<const char *, QString> pola[] = {
        {"phi", w.phi},
        {"c", w.c},
        {"phi_s", w.phi_s},
        {"dg", w.dg},
        {"kat0", w.kat0},
        {"na_obwodzie", w.Na_Obwodzie ? QStringLiteral("true") : QStringLiteral("false")},
        {"n_gora", QString::number(w.n_gora)},
        {"n_dol", QString::number(w.n_dol)},
        {"n_bok", QString::number(w.n_bok)},
        {"n", QString::number(w.n)}};
    for (const auto &[pole, wartosc] : pola)
        Zapisz(Klucz_Wzoru(typ, pole), wartosc);
    Utrwal();
}

QByteArray TUstawienia::Miejsce_Raportu() const {
    const QVariant v = Czytaj(Klucz_Raportu);
    // The type test comes first because toByteArray would also convert a plain string.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

void TUstawienia::Zapisz_Miejsce_Raportu(const QByteArray &miejsce) {
    Zapisz(Klucz_Raportu, miejsce);
    Utrwal();
}

} // namespace trevana
