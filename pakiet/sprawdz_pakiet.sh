#!/usr/bin/env bash
# Builds the Debian package into a temporary folder (cpack -G DEB) and checks
# it: dpkg-deb -c lists every file that the install rules put in place and
# nothing else, the binaries are executable, the package has no maintainer
# scripts, the copyright is machine-readable and names both licences, the
# changelog and the man pages are compressed and whole, the changelog's
# version is the package's, lintian reports no error and no warning, the
# installed tree passes appstreamcli validate-tree, the installed trevana-cli
# finds its PDF module and the installed trevana answers --version without a
# display, the control fields hold the project's version, section, maintainer
# and the dependencies that dpkg-shlibdeps found, and, in an optimised build,
# every binary is hardened.
#   sprawdz_pakiet.sh CPACK BUILD_DIR SOURCE_DIR VERSION MODULE_DIR BUILD_TYPE
# (MODULE_DIR: the folder of trevana-cli's PDF module under the prefix)
set -euo pipefail
cpack="$1" budowa="$2" zrodla="$3" wersja="$4" moduly="$5" rodzaj="${6:-}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if ! "$cpack" -G DEB --config "$budowa/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    exit 1
fi
pakiety=("$tmp"/trevana_"$wersja"-1_*.deb)
if [[ ${#pakiety[@]} -ne 1 || ! -f ${pakiety[0]} ]]; then
    echo "expected one package trevana_$wersja-1_*.deb, found:"
    ls "$tmp"
    exit 1
fi
deb="${pakiety[0]}"
bledy=0

# The files (not folders) of the package against the install rules.
{
    echo ./usr/bin/trevana
    echo ./usr/bin/trevana-cli
    echo "./usr/$moduly/trevana-cli-pdf.so"
    echo ./usr/share/applications/org.example.Trevana.desktop
    echo ./usr/share/metainfo/org.example.Trevana.metainfo.xml
    echo ./usr/share/mime/packages/org.example.Trevana.xml
    for bok in 16 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${bok}x${bok}/apps/org.example.Trevana.png"
    done
    echo ./usr/share/icons/hicolor/scalable/apps/org.example.Trevana.svg
    echo ./usr/share/man/man1/trevana.1.gz
    echo ./usr/share/man/man1/trevana-cli.1.gz
    echo ./usr/share/doc/trevana/copyright
    echo ./usr/share/doc/trevana/changelog.Debian.gz
    echo ./usr/share/doc/trevana/README.md
    echo ./usr/share/lintian/overrides/trevana
    (cd "$zrodla/examples" && find . -type f | sed 's|^\./|./usr/share/trevana/examples/|')
} | sort >"$tmp/oczekiwane"
dpkg-deb -c "$deb" >"$tmp/lista"
awk '$1 !~ /^d/ {print $6}' "$tmp/lista" | sort >"$tmp/w_pakiecie"
if ! diff -u "$tmp/oczekiwane" "$tmp/w_pakiecie"; then
    echo "the package's files differ from the install rules (- expected, + in the package)"
    bledy=1
fi
for program in trevana trevana-cli; do
    if ! grep -Eq "^-rwxr-xr-x .* \./usr/bin/$program\$" "$tmp/lista"; then
        echo "usr/bin/$program is not an executable file"
        bledy=1
    fi
done

# No maintainer scripts: nothing runs ldconfig (the PDF module lies in a
# private folder), nothing else needs to run.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort >"$tmp/sterowanie"
if [[ "$(tr '\n' ' ' <"$tmp/sterowanie")" != "control md5sums " ]]; then
    echo "the control part holds more than control and md5sums:"
    cat "$tmp/sterowanie"
    bledy=1
fi

dpkg-deb -x "$deb" "$tmp/drzewo"
doc="$tmp/drzewo/usr/share/doc/trevana"
# The copyright: machine-readable, the program's licence and the fonts'.
if ! cmp -s "$doc/copyright" "$zrodla/pakiet/copyright"; then
    echo "usr/share/doc/trevana/copyright is not pakiet/copyright"
    bledy=1
fi
for wiersz in 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    'License: GPL-3+' 'License: LGPL-2.1+' \
    'Files: okno/czcionki/tahoma.ttf okno/czcionki/tahomabd.ttf'; do
    if ! grep -qxF "$wiersz" "$doc/copyright"; then
        echo "the copyright has no line '$wiersz'"
        bledy=1
    fi
done
for czcionka in "$zrodla"/okno/czcionki/*.ttf; do
    if ! grep -q "okno/czcionki/$(basename "$czcionka")" "$doc/copyright"; then
        echo "the copyright does not name the font $(basename "$czcionka")"
        bledy=1
    fi
done
# The changelog and the man pages: compressed with gzip, whole.
for para in "doc/trevana/changelog.Debian.gz pakiet/changelog" \
    "man/man1/trevana.1.gz pakiet/trevana.1" "man/man1/trevana-cli.1.gz pakiet/trevana-cli.1"; do
    read -r spakowany zrodlo <<<"$para"
    if ! gzip -t "$tmp/drzewo/usr/share/$spakowany" ||
        ! cmp -s <(gzip -dc "$tmp/drzewo/usr/share/$spakowany") "$zrodla/$zrodlo"; then
        echo "usr/share/$spakowany is not $zrodlo compressed"
        bledy=1
    fi
done
wersja_zmian="$(gzip -dc "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)"
if [[ "$wersja_zmian" != "$wersja-1" ]]; then
    echo "the changelog's last entry is $wersja_zmian, not the package's $wersja-1 (pakiet/changelog)"
    bledy=1
fi

# Debian's package checker: no error, no warning (infos are shown). In an
# optimised build the binaries carry the hardening flags, which lintian
# checks too.
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed (tools/setup.sh installs it)"
    bledy=1
else
    lintian --display-info --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1 || true
    grep -v '^running with root privileges' "$tmp/lintian" || true
    if grep -Eq '^[EW]: ' "$tmp/lintian"; then
        echo "lintian reports errors or warnings on the package"
        bledy=1
    fi
    case "$rodzaj" in
    Release | RelWithDebInfo | MinSizeRel)
        if grep -Eq '^I: trevana: hardening-no-(relro|bindnow|pie|fortify-functions|stackprotector)' \
            "$tmp/lintian"; then
            echo "a binary of the $rodzaj build is not hardened"
            bledy=1
        fi
        ;;
    esac
fi

# The installed tree as a whole: the metadata with its desktop entry and icon.
if command -v appstreamcli >/dev/null; then
    if ! appstreamcli validate-tree --no-net --strict "$tmp/drzewo"; then
        echo "appstreamcli validate-tree fails on the installed files"
        bledy=1
    fi
fi

# The installed trevana answers --version, without a display.
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/drzewo/usr/bin/trevana" --version \
    >"$tmp/wersja" 2>&1 || ! grep -qx "trevana $wersja" <(head -n 1 "$tmp/wersja"); then
    echo "the installed trevana does not answer --version:"
    cat "$tmp/wersja"
    bledy=1
fi

# The installed trevana-cli finds its PDF module where the install put it.
dpkg-deb -x "$deb" "$tmp/instalacja"
if ! QT_QPA_PLATFORM=offscreen "$tmp/instalacja/usr/bin/trevana-cli" --pdf "$tmp/pdf" \
        "$zrodla/examples/kolo.txt" >/dev/null 2>"$tmp/pdf.log" ||
        [[ "$(head -c 5 "$tmp/pdf/kolo.pdf" 2>/dev/null)" != "%PDF-" ]]; then
    echo "the installed trevana-cli writes no PDF report:"
    cat "$tmp/pdf.log"
    bledy=1
fi

# The control fields.
pole() { dpkg-deb -f "$deb" "$1"; }
sprawdz() { # field, what it must match (extended regex), the field's value
    if ! grep -Eq "$2" <<<"$3"; then
        echo "$1: '$3' does not match '$2'"
        bledy=1
    fi
}
sprawdz Package '^trevana$' "$(pole Package)"
sprawdz Version "^${wersja//./\\.}-1\$" "$(pole Version)"
sprawdz Section '^science$' "$(pole Section)"
sprawdz Maintainer '<trevana@example\.org>$' "$(pole Maintainer)"
sprawdz Description '^slenderness of reinforced-concrete columns' "$(pole Description)"
for zaleznosc in libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6; do
    sprawdz Depends "(^|, )$zaleznosc( |,|\$)" "$(pole Depends)"
done

if ((bledy)); then
    dpkg-deb -I "$deb"
    exit 1
fi
echo "$(basename "$deb"): $(wc -l <"$tmp/w_pakiecie") files, Depends: $(pole Depends)"
