// The data files and reports on disk: POSIX reads and the save that never
// destroys the previous file.
#include "pliki/plik_io.hpp"

#include "pliki/plik_io_wspolne.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace trevana {

using rtl::TBlad;
using namespace plik_io;

namespace {

// What a path names, for the messages that refuse it.
std::string Rodzaj_Pliku(mode_t tryb) {
    if (S_ISDIR(tryb)) return "a folder";
    if (S_ISFIFO(tryb)) return "a named pipe (FIFO)";
    if (S_ISSOCK(tryb)) return "a socket";
    if (S_ISCHR(tryb)) return "a character device";
    if (S_ISBLK(tryb)) return "a block device";
    return "something other than a file";
}

[[noreturn]] void Blad_Systemu() {
    throw TBlad(std::strerror(errno));
}

// A descriptor closed when it goes out of scope.
class TDeskryptor {
public:
    explicit TDeskryptor(int fd) : fd_(fd) {}
    ~TDeskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDeskryptor(const TDeskryptor &) = delete;
    TDeskryptor &operator=(const TDeskryptor &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens a path without blocking (a named pipe with no writer or reader
// would otherwise block open() until one comes) and without making a
// terminal the controlling one; -1 with errno set when it cannot.
int Otworz_Bez_Czekania(const QByteArray &sciezka, int flagi) {
    int fd;
    do {
        fd = ::open(sciezka.constData(), flagi | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// As Otworz_Bez_Czekania, the descriptor blocking again for the writes.
int Otworz(const QByteArray &sciezka, int flagi) {
    const int fd = Otworz_Bez_Czekania(sciezka, flagi);
    if (fd < 0) return fd;
    const int f = ::fcntl(fd, F_GETFL);
    if (f < 0 || ::fcntl(fd, F_SETFL, f & ~O_NONBLOCK) < 0) {
        const int blad = errno;
        ::close(fd);
        errno = blad;
        return -1;
    }
    return fd;
}

} // namespace

namespace {

// The folder a path names its file in.
QByteArray Folder_Pliku(const QByteArray &nazwa) {
    const qsizetype k = nazwa.lastIndexOf('/');
    if (k < 0) return ".";
    return k == 0 ? QByteArray("/") : nazwa.left(k);
}

// The cause of a failed write of `nazwa`, from the system's error `blad`.
// The system tells "Permission denied" alike for a folder and a file, and
// what a rename or a temporary file failed on does not always reach errno:
// the folder itself is asked then.
TPrzyczynaZapisu Przyczyna_Bledu(int blad, const QByteArray &nazwa) {
    if (blad == ENOSPC || blad == EDQUOT) return TPrzyczynaZapisu::Brak_Miejsca;
    if (blad == EROFS) return TPrzyczynaZapisu::System_Tylko_Do_Odczytu;
    if (blad == EISDIR) return TPrzyczynaZapisu::Folder;
    const QByteArray folder = Folder_Pliku(nazwa);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TPrzyczynaZapisu::Brak_Folderu
                                                   : TPrzyczynaZapisu::Folder_Bez_Zapisu;
    if (!S_ISDIR(st.st_mode)) return TPrzyczynaZapisu::Brak_Folderu;
    if (::access(folder.constData(), W_OK) != 0)
        return errno == EROFS ? TPrzyczynaZapisu::System_Tylko_Do_Odczytu
                              : TPrzyczynaZapisu::Folder_Bez_Zapisu;
    return TPrzyczynaZapisu::Inna;
}

// A failed write: the system's words are the message.
[[noreturn]] void Blad_Zapisu(int blad, const QByteArray &nazwa, const std::string &systemowy) {
    throw TBladZapisu(systemowy, Przyczyna_Bledu(blad, nazwa), systemowy);
}
[[noreturn]] void Blad_Zapisu(int blad, const QByteArray &nazwa) {
    Blad_Zapisu(blad, nazwa, std::strerror(blad));
}

} // namespace

void Zapisz_Bajty(const QString &sciezka, const QByteArray &bajty) {
    const QByteArray nazwa = QFile::encodeName(sciezka);
    // The path as it stands (links followed): a regular file or a new name
    // is replaced whole; a device is written in place (there is no file to
    // replace, and renaming a new file over it would remove the device);
    // anything else is refused before it is opened (a named pipe with no
    // reader would block the save for ever).
    struct stat st {};
    const bool jest = ::stat(nazwa.constData(), &st) == 0;
    if (jest && !S_ISREG(st.st_mode)) {
        const auto odmowa = [&](mode_t tryb) {
            return TBladZapisu("Cannot save to " + Rodzaj_Pliku(tryb) +
                                   ": a data file must be a regular file or a device",
                               S_ISDIR(tryb) ? TPrzyczynaZapisu::Folder
                                             : TPrzyczynaZapisu::Nie_Plik,
                               Rodzaj_Pliku(tryb));
        };
        if (!S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) throw odmowa(st.st_mode);
        const int fd = Otworz(nazwa, O_WRONLY);
        if (fd < 0) Blad_Zapisu(errno, nazwa);
        const TDeskryptor plik(fd);
        // The path may have changed since stat.
        if (::fstat(plik.fd(), &st) != 0) Blad_Zapisu(errno, nazwa);
        if (!S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) throw odmowa(st.st_mode);
        for (qint64 zapisane = 0; zapisane < bajty.size();) {
            const ssize_t n = ::write(plik.fd(), bajty.constData() + zapisane,
                                      static_cast<std::size_t>(bajty.size() - zapisane));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Blad_Zapisu(errno, nazwa);
            zapisane += n;
        }
        return;
    }
    // A file that may not be written to is not replaced (a rename would
    // replace it all the same); on a read-only file system that is the file
    // system's fault, not the file's.
    if (jest && ::access(nazwa.constData(), W_OK) != 0) {
        const int blad = errno;
        if (blad != EACCES && blad != EPERM) Blad_Zapisu(blad, nazwa);
        throw TBladZapisu("The file may not be written to (" + std::string(std::strerror(blad)) +
                              ")",
                          TPrzyczynaZapisu::Plik_Tylko_Do_Odczytu, std::strerror(blad));
    }
    // The new content goes to a temporary file beside the old one, which is
    // replaced only when everything was written (the old file is never
    // opened). Unbuffered: every failing write reports the system's error at
    // once (a buffered one could fail at commit unseen after a partial
    // write).
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Blad_Zapisu(errno, nazwa, plik.errorString().toStdString());
    // Each failure: the system's error taken at once, then the temporary
    // file dropped.
    const auto porzuc = [&](int blad, const std::string &systemowy) {
        plik.cancelWriting();
        Blad_Zapisu(blad, nazwa, systemowy);
    };
    for (qint64 zapisane = 0; zapisane < bajty.size();) {
        const qint64 n = plik.write(bajty.constData() + zapisane, bajty.size() - zapisane);
        if (n <= 0) porzuc(errno, plik.errorString().toStdString());
        zapisane += n;
    }
    // On the disk before it replaces anything: synced (an error the sync
    // reports, which commit would pass over, fails the save), and as long
    // as what was written.
    if (::fsync(plik.handle()) != 0) porzuc(errno, std::strerror(errno));
    if (::fstat(plik.handle(), &st) != 0) porzuc(errno, std::strerror(errno));
    if (st.st_size != bajty.size()) {
        plik.cancelWriting();
        const std::string tekst =
            "The file written holds " + Nr(st.st_size) + " of " + Nr(bajty.size()) + " bytes";
        throw TBladZapisu(tekst, TPrzyczynaZapisu::Niepelny, tekst);
    }
    if (!plik.commit()) Blad_Zapisu(errno, nazwa, plik.errorString().toStdString());
}

void Zapisz_Plik(const QString &sciezka, const TDanePliku &dane, TFormatPliku format) {
    // Everything that can be refused is refused before the file is touched.
    Zapisz_Bajty(sciezka, Bajty_Pliku(dane, format));
}

TDanePliku Wczytaj_Plik(const QString &sciezka, std::optional<TFormatPliku> format) {
    return Wczytaj_Plik(QFile::encodeName(sciezka), format);
}

TDanePliku Wczytaj_Plik(const QByteArray &nazwa, std::optional<TFormatPliku> format) {
    // Only a regular file (links followed) is read: a named pipe with no
    // writer would block open() for ever, a device may never end. The path
    // is looked up once: opened for reading without blocking, and what was
    // opened is checked before anything is read (a pipe or a device is
    // closed unread), so nothing can change in between. A regular file
    // reads the same with or without O_NONBLOCK.
    const auto sprawdz = [](const struct stat &st) {
        // A folder keeps the message the program has always given for it.
        if (S_ISDIR(st.st_mode)) throw TBlad("file to open is a directory");
        if (!S_ISREG(st.st_mode))
            throw TBlad("Cannot load from " + Rodzaj_Pliku(st.st_mode) +
                        ": a data file must be a regular file");
    };
    struct stat st {};
    const int fd = Otworz_Bez_Czekania(nazwa, O_RDONLY);
    if (fd < 0) {
        // What cannot be opened (a socket; a pipe or a device that may not
        // be read) is refused for what it is when it is no file.
        const int blad = errno;
        if (::stat(nazwa.constData(), &st) == 0) sprawdz(st);
        errno = blad;
        Blad_Systemu();
    }
    const TDeskryptor plik(fd);
    if (::fstat(plik.fd(), &st) != 0) Blad_Systemu();
    sprawdz(st);
    // One byte more than the limit tells a file that is too large. The
    // buffer takes the size the file has now, and grows to the limit when
    // the file grew since.
    QByteArray bajty(std::min<qint64>(st.st_size, Maks_Rozmiar_Pliku) + 1, Qt::Uninitialized);
    qint64 przeczytane = 0;
    for (;;) {
        if (przeczytane == bajty.size()) {
            if (bajty.size() > Maks_Rozmiar_Pliku) break;
            bajty.resize(Maks_Rozmiar_Pliku + 1);
        }
        const auto prosba = static_cast<std::size_t>(bajty.size() - przeczytane);
        const ssize_t n = ::read(plik.fd(), bajty.data() + przeczytane, prosba);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Blad_Systemu();
        przeczytane += n;
        // A regular file reads short only at its end.
        if (static_cast<std::size_t>(n) < prosba) break;
    }
    bajty.truncate(przeczytane);
    return Czytaj_Bajty(bajty, format);
}

} // namespace trevana
