#!/usr/bin/env bash
# Builds the Debian package into a temporary folder (cpack -G DEB) and checks
# it: dpkg-deb -c lists every file that the install rules put in place and
# nothing else, the binaries are executable, the installed tree passes
# appstreamcli validate-tree, the installed trevana-cli finds its PDF module,
# and the control fields hold the project's
# version, section, maintainer and the dependencies that dpkg-shlibdeps found.
#   sprawdz_pakiet.sh CPACK BUILD_DIR SOURCE_DIR VERSION MODULE_DIR
# (MODULE_DIR: the folder of trevana-cli's PDF module under the prefix)
set -euo pipefail
cpack="$1" budowa="$2" zrodla="$3" wersja="$4" moduly="$5"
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
    echo ./usr/share/man/man1/trevana-cli.1
    echo ./usr/share/doc/trevana/LICENSE
    echo ./usr/share/doc/trevana/README.md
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

# The installed tree as a whole: the metadata with its desktop entry and icon.
if command -v appstreamcli >/dev/null; then
    dpkg-deb -x "$deb" "$tmp/drzewo"
    if ! appstreamcli validate-tree --no-net --strict "$tmp/drzewo"; then
        echo "appstreamcli validate-tree fails on the installed files"
        bledy=1
    fi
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
