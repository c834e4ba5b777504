#!/usr/bin/env bash
# Checks that includes run down the layers only: a file may include its own
# layer and the layers below it, never one above. Within the core, the units
# keep their order too (the drawing only draws, the calculation knows no
# window model). Prints each offending include; exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder (or file) : include prefixes it must not use
reguly=(
    "rdzen:pliki/ okno/ prj_trevana/ prj_trevana_cli/"
    "pliki:okno/ prj_trevana/ prj_trevana_cli/"
    "okno:prj_trevana/ prj_trevana_cli/"
    "rdzen/unt_rtl:rdzen/unt_struktury/ rdzen/unt_language/ rdzen/unt_trevana/"
    "rdzen/unt_struktury:rdzen/unt_language/ rdzen/unt_trevana/"
    "rdzen/unt_language:rdzen/unt_struktury/ rdzen/unt_trevana/"
    "rdzen/unt_trevana/pola:rdzen/unt_trevana/wzory rdzen/unt_trevana/obliczenia rdzen/unt_trevana/rysunek rdzen/unt_trevana/plik_danych rdzen/unt_trevana/model_okna"
    "rdzen/unt_trevana/wzory:rdzen/unt_trevana/pola rdzen/unt_trevana/obliczenia rdzen/unt_trevana/rysunek rdzen/unt_trevana/plik_danych rdzen/unt_trevana/model_okna"
    "rdzen/unt_trevana/rysunek:rdzen/unt_trevana/obliczenia rdzen/unt_trevana/model_okna"
    "rdzen/unt_trevana/obliczenia:rdzen/unt_trevana/rysunek rdzen/unt_trevana/model_okna"
    "rdzen/unt_trevana/plik_danych:rdzen/unt_trevana/obliczenia rdzen/unt_trevana/model_okna"
)
bledy=0
for regula in "${reguly[@]}"; do
    miejsce="${regula%%:*}"
    for zakaz in ${regula#*:}; do
        while IFS= read -r trafienie; do
            [[ -n "$trafienie" ]] || continue
            echo "layer $miejsce must not include $zakaz: $trafienie"
            bledy=1
        done < <(git ls-files "$miejsce*" | grep -E '\.(hpp|cpp)$' |
                 xargs -r grep -Hn "#include \"$zakaz" || true)
    done
done
# The core includes no Qt header at all.
while IFS= read -r trafienie; do
    [[ -n "$trafienie" ]] || continue
    echo "the core must not include Qt: $trafienie"
    bledy=1
done < <(git ls-files 'rdzen/*' | grep -E '\.(hpp|cpp)$' | xargs -r grep -Hn '#include <Q' || true)
exit $bledy
