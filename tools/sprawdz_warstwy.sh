#!/usr/bin/env bash
# Checks that includes run down the layers only: a file may include its own
# layer and the layers below it, never one above. Within the core every
# module has its level, and a module includes only modules of lower levels
# (the formulas know no section, the drawing only draws, the calculation
# knows no window model). Prints each offending include; exits 1 when there
# is one, or when a module of the core has no level.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder : include prefixes it must not use
reguly=(
    "rdzen:pliki/ okno/ prj_trevana/ prj_trevana_cli/"
    "pliki:okno/ prj_trevana/ prj_trevana_cli/"
    "okno:prj_trevana/ prj_trevana_cli/"
    "rdzen/unt_rtl:rdzen/unt_struktury/ rdzen/unt_language/ rdzen/unt_trevana/"
    "rdzen/unt_struktury:rdzen/unt_language/ rdzen/unt_trevana/"
    "rdzen/unt_language:rdzen/unt_struktury/ rdzen/unt_trevana/"
)
bledy=0
for regula in "${reguly[@]}"; do
    miejsce="${regula%%:*}"
    for zakaz in ${regula#*:}; do
        while IFS= read -r trafienie; do
            [[ -n "$trafienie" ]] || continue
            echo "layer $miejsce must not include $zakaz: $trafienie"
            bledy=1
        done < <(git ls-files "$miejsce/*" | grep -E '\.(hpp|cpp)$' |
                 xargs -r grep -Hn "#include \"$zakaz" || true)
    done
done

# The modules of rdzen/unt_trevana by level, from the bottom up. A module is
# a file name without its extension; the shapes (ksztalt_*.cpp) belong to
# the module ksztalt, the integrals of the concrete (calki_betonu) and the
# materials' diagrams (nosnosc_materialy) to the resistance.
poziomy=(
    "pola wzory numeryka"                                         # fields; formulas of 5.8; searches
    "wzory_pelzanie wzory_materialy wzory_zbrojenie wzory_ukosne" # formulas of other subjects
    "ksztalt"                                                     # the section shapes
    "obliczenia rysunek nosnosc rozmieszczenie"                   # calculation, drawing, resistance, bars
    "pelzanie wykres nosnosc_ukosna os_y"                         # creep; N–M diagram; biaxial resistance; axis y
    "zginanie_ukosne"                                             # the biaxial check
    "wykres_ukosny"                                               # the Mx–My diagram
    "plik_danych"                                                 # lines of a data file
    "model_okna"                                                  # the window model
    "raport"                                                      # the report
    "model_pelzania model_rozmieszczenia"                         # the dialogs' models
)
declare -A poziom
for i in "${!poziomy[@]}"; do
    for modul in ${poziomy[$i]}; do poziom[$modul]=$i; done
done
modul_pliku() {
    local nazwa
    nazwa=$(basename "$1")
    nazwa="${nazwa%.*}"
    [[ "$nazwa" == ksztalt_* ]] && nazwa=ksztalt
    [[ "$nazwa" == calki_betonu || "$nazwa" == nosnosc_materialy ]] && nazwa=nosnosc
    echo "$nazwa"
}
while IFS= read -r plik; do
    modul=$(modul_pliku "$plik")
    if [[ -z "${poziom[$modul]+x}" ]]; then
        echo "module $modul of the core has no level in tools/sprawdz_warstwy.sh: $plik"
        bledy=1
        continue
    fi
    while IFS= read -r linia; do
        cel=$(sed -E 's|.*#include "rdzen/unt_trevana/([a-z_]*)\.hpp".*|\1|' <<<"$linia")
        cel=$(modul_pliku "$cel")
        [[ "$cel" == "$modul" ]] && continue
        if [[ -z "${poziom[$cel]+x}" || ${poziom[$cel]} -ge ${poziom[$modul]} ]]; then
            echo "module $modul must not include $cel (not below it): $plik: $linia"
            bledy=1
        fi
    done < <(grep -n '#include "rdzen/unt_trevana/' "$plik" || true)
done < <(git ls-files 'rdzen/unt_trevana/*' | grep -E '\.(hpp|cpp)$')

# The core includes no Qt header at all.
while IFS= read -r trafienie; do
    [[ -n "$trafienie" ]] || continue
    echo "the core must not include Qt: $trafienie"
    bledy=1
done < <(git ls-files 'rdzen/*' | grep -E '\.(hpp|cpp)$' | xargs -r grep -Hn '#include <Q' || true)
exit $bledy
