#!/usr/bin/env bash
# The Debian package as a dealer meets it: built from this build tree,
# installed into a scratch root, started as an ordinary user without --cesta
# (a quote built and saved, a catalogue update merged, all in the user's own
# folder, the installation untouched), then removed and purged; its desktop
# files validated and its quote file type recognised.
#
#   balik_test.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build=$1
verzia=$2

chyba() {
    echo "CHYBA: $*" >&2
    exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"

cpack -G DEB -B "$tmp/deb" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; chyba "cpack zlyhal"; }
deb=$(echo "$tmp"/deb/*.deb)

# --- The package's fields and lintian.
[ "$(dpkg-deb -f "$deb" Version)" = "$verzia" ] || chyba "verzia balíka nie je $verzia"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6core6 (>=' || chyba "závislosti nie sú vypočítané"
# Lintian: no error but the one an add-on package in /opt carries, no warning.
lintian --no-tag-display-limit "$deb" >"$tmp/lintian.txt" 2>&1 || true
if grep -E '^[EW]: ' "$tmp/lintian.txt" | grep -v ' dir-or-file-in-opt '; then
    chyba "lintian"
fi

# --- Installed into a scratch root with its own dpkg database.
koren=$tmp/koren
mkdir -p "$koren/var/lib/dpkg/info" "$koren/var/lib/dpkg/updates" "$koren/home"
touch "$koren/var/lib/dpkg/status"
dpkg_v_koreni() { dpkg --root="$koren" --force-depends --force-script-chrootless "$@" >>"$tmp/dpkg.log" 2>&1 ||
    { cat "$tmp/dpkg.log"; chyba "dpkg $*"; }; }
dpkg_v_koreni -i "$deb"
inst=$koren/opt/fumora
[ -x "$inst/fumora" ] && [ -x "$inst/fumora-cli" ] || chyba "program nie je nainštalovaný"
[ "$(readlink "$koren/usr/bin/fumora")" = /opt/fumora/fumora ] || chyba "/usr/bin/fumora"

desktop-file-validate "$koren/usr/share/applications/example.fumora.Fumora.desktop"
appstreamcli validate --no-net "$koren/usr/share/metainfo/example.fumora.Fumora.metainfo.xml" >/dev/null
for n in 16 32 48 64 128 256; do
    [ -s "$koren/usr/share/icons/hicolor/${n}x$n/apps/fumora.png" ] || chyba "ikona ${n}x$n"
done

# --- The quote file type and its program in a scratch XDG_DATA_HOME.
xdg=$tmp/xdg
mkdir -p "$xdg/mime/packages" "$xdg/applications"
cp "$koren/usr/share/mime/packages/fumora.xml" "$xdg/mime/packages/"
cp "$koren/usr/share/applications/example.fumora.Fumora.desktop" "$xdg/applications/"
XDG_DATA_HOME="$xdg" update-mime-database "$xdg/mime"
update-desktop-database "$xdg/applications"
cp "$inst/ponuky/Vzor 1 - TRIA DN 150.fcp" "$tmp/Ponuka.fcp"
typ=$(env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$xdg" XDG_DATA_DIRS=/nikde \
    xdg-mime query filetype "$tmp/Ponuka.fcp")
[ "$typ" = application/x-fumora-ponuka ] || chyba "typ súboru .fcp je >$typ<"
program=$(env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$xdg" XDG_DATA_DIRS=/nikde \
    xdg-mime query default application/x-fumora-ponuka)
[ "$program" = example.fumora.Fumora.desktop ] || chyba "ponuky otvára >$program<"

# --- Started as an ordinary user: root may write anywhere, so a throw-away
# user runs it; without root the installation is made read-only instead.
domov=$koren/home/predajca
mkdir -p "$domov"
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$domov"
    ako() { setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i HOME="$domov" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"; }
else
    chmod -R a-w "$koren/opt"
    ako() { env -i HOME="$domov" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"; }
fi
stopa() { (cd "$inst" && find . -printf '%p %s %T@ %m\n' | sort); }
pred=$(stopa)

moj=$domov/.local/share/fumora
ako "$inst/fumora-cli" zostava --tlacidlo TL_OMNA --dn 160 --vyska 8 \
    --uloz "$moj/ponuky/Skúška.fcp" >"$tmp/zostava.txt" 2>&1 ||
    { cat "$tmp/zostava.txt"; chyba "zostava"; }
[ -s "$moj/ponuky/Skúška.fcp" ] || chyba "ponuka sa neuložila do priečinka používateľa"
[ -s "$moj/ponuky/Vzor 1 - TRIA DN 150.fcp" ] || chyba "vzorové ponuky chýbajú"
[ -L "$moj/obr" ] && [ -L "$moj/settings/manual.pdf" ] || chyba "obrázky a návod nie sú z inštalácie"
[ ! -e "$moj/settings/dovera_aktualizacii.pem" ] || chyba "kotva dôvery je v priečinku používateľa"
[ "$(stat -c %u "$moj/settings/databaza.csv")" = "$(stat -c %u "$domov")" ] || chyba "vlastník"
ako "$inst/fumora-cli" ponuka "$moj/ponuky/Skúška.fcp" >"$tmp/ponuka.txt" 2>&1 ||
    { cat "$tmp/ponuka.txt"; chyba "uložená ponuka sa neotvorí"; }

# A catalogue update merges into the user's copy.
kod=$(sed -n 3p "$inst/settings/databaza.csv" | cut -d';' -f3)
ako mkdir -p "$moj/settings/TEMP"
ako sh -c "printf 'SAP_KOD;CENA_VO\r\n%s;4321\r\n' '$kod' >'$moj/settings/TEMP/FUMORA_UP_1.csv'"
ako "$inst/fumora-cli" aktualizuj >"$tmp/aktualizuj.txt" 2>&1 ||
    { cat "$tmp/aktualizuj.txt"; chyba "aktualizácia"; }
grep -a "^[^;]*;[^;]*;$kod;" "$moj/settings/databaza.csv" | grep -q ';4321;' ||
    chyba "aktualizácia nie je v databáze používateľa"
grep -a "^[^;]*;[^;]*;$kod;" "$inst/settings/databaza.csv" | grep -q ';4321;' &&
    chyba "aktualizácia zapísala do inštalácie"

[ "$(stopa)" = "$pred" ] || chyba "program zapísal do inštalácie"

# --- Removed and purged: the installation goes, the user's folder stays.
[ "$(id -u)" = 0 ] || chmod -R u+w "$koren/opt"
dpkg_v_koreni -r fumora
[ ! -e "$inst/fumora" ] && [ ! -e "$koren/usr/bin/fumora" ] || chyba "odstránenie"
dpkg_v_koreni -P fumora
[ -s "$moj/ponuky/Skúška.fcp" ] && [ -s "$moj/settings/databaza.csv" ] ||
    chyba "vyčistenie balíka zmazalo priečinok používateľa"
echo "balík v poriadku"
