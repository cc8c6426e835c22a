#!/usr/bin/env python3
"""Writes the bundled installation data below data/: the catalogue, the masks, the
DN and reduction lists, the version files, the sample quotes, and the list of
pictures that the picture generator (fumora_datagen) draws.

Run from anywhere: python3 data/tools/generuj_data.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import keramika  # noqa: E402
import nerez  # noqa: E402
import ponuky  # noqa: E402
from katalog import Katalog  # noqa: E402

DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NASTROJE = os.path.join(DATA, "tools")


def zapis(relativna, riadky):
    """A text file the program reads: Windows-1250, CR LF after every line, no BOM."""
    cesta = os.path.join(DATA, relativna)
    os.makedirs(os.path.dirname(cesta), exist_ok=True)
    obsah = "".join(r + "\r\n" for r in riadky)
    with open(cesta, "wb") as f:
        f.write(obsah.encode("cp1250"))


# System variants as the system buttons set them: (code, picture suffix).
VARIANTY = [("TRIA", ""), ("TRIA DARA", ""), ("TRIA-RAL", ""), ("MONA", ""), ("GASA", ""),
            ("AERA", ""), ("OVALA", ""), ("FLEXA", ""), ("OMNA", ""), ("OMNA", " IS"),
            ("OMNA", " II"), ("OMNA NOBILA", ""), ("OMNA NOBILA", " IS"),
            ("OMNA NOBILA", " II"), ("PYRA", ""), ("PYRA STEEL", ""), ("NOBILA STEEL", ""),
            ("KERAMA", ""), ("KERAMA", " IS"), ("KERAMA", " II"), ("VENTA", ""),
            ("VENTA", " IS"), ("OMNA-VENTA", "")]

# Button pictures of the system choice.
TLACIDLA = [("FUMORA KERAMA v1.bmp", "KERAMA", ""), ("FUMORA KERAMA IS v1.bmp", "KERAMA", " IS"),
            ("FUMORA KERAMA II v1.bmp", "KERAMA", " II"), ("FUMORA TRIA v1.bmp", "TRIA", ""),
            ("FUMORA TRIA DARA v1.bmp", "TRIA DARA", ""),
            ("FUMORA TRIA-RAL v1.bmp", "TRIA-RAL", ""), ("FUMORA GASA v1.bmp", "GASA", ""),
            ("FUMORA AERA v1.bmp", "AERA", ""), ("FUMORA FLEXA v1.bmp", "FLEXA", ""),
            ("FUMORA MONA v1.bmp", "MONA", ""), ("FUMORA OVALA v1.bmp", "OVALA", ""),
            ("FUMORA OMNA I v1.bmp", "OMNA", ""),
            ("FUMORA OMNA NOBILA I v1.bmp", "OMNA NOBILA", ""),
            ("FUMORA OMNA NOBILA IS v1.bmp", "OMNA NOBILA", " IS"),
            ("FUMORA OMNA NOBILA II v1.bmp", "OMNA NOBILA", " II"),
            ("FUMORA PYRA I v1.bmp", "PYRA", ""),
            ("FUMORA PYRA STEEL I v1.bmp", "PYRA STEEL", ""),
            ("FUMORA NOBILA STEEL 1.bmp", "NOBILA STEEL", ""),
            ("FUMORA NOBILA STEEL 1L.bmp", "NOBILA STEEL", " IS"),
            ("FUMORA NOBILA STEEL 2.bmp", "NOBILA STEEL", " II"),
            ("FUMORA OMNA IS v1.bmp", "OMNA", " IS"), ("FUMORA OMNA II v1.bmp", "OMNA", " II"),
            ("FUMORA VENTA I v1.bmp", "VENTA", ""), ("FUMORA VENTA IS v1.bmp", "VENTA", " IS"),
            ("FUMORA OMNA-VENTA v1.bmp", "OMNA-VENTA", "")]

# Exploded views the pop-up shows over the system buttons.
ROZTRHNUTE_HOVER = [("rozt_OMNA I.jpg", "OMNA", ""), ("rozt_OMNA NOBILA I.jpg", "OMNA NOBILA", ""),
                    ("rozt_OMNA NOBILA IS.jpg", "OMNA NOBILA", " IS"),
                    ("rozt_OMNA NOBILA II.jpg", "OMNA NOBILA", " II"),
                    ("rozt_OMNA IS I.jpg", "OMNA", " IS"), ("rozt_OMNA II I.jpg", "OMNA", " II"),
                    ("rozt_PYRA STEEL.jpg", "PYRA STEEL", ""), ("rozt_KERAMA.jpg", "KERAMA", ""),
                    ("rozt_KERAMA IS.jpg", "KERAMA", " IS"), ("rozt_KERAMA II.jpg", "KERAMA", " II"),
                    ("rozt_VENTA I.jpg", "VENTA", ""), ("rozt_VENTA IS I.jpg", "VENTA", " IS"),
                    ("rozt_OMNA-VENTA I.jpg", "OMNA-VENTA", ""),
                    ("rozt_TRIA DARA.jpg", "TRIA DARA", ""), ("rozt_MONA.jpg", "MONA", ""),
                    ("rozt_TRIA.jpg", "TRIA", ""), ("rozt_FLEXA.jpg", "FLEXA", ""),
                    ("rozt_OVALA.jpg", "OVALA", "")]

KERAMICKE = set(keramika.STLPCE)

# The maker's logo on the printed quote and the start picture of the splash.
ZNACKA = "FUMORA logo.bmp"
UVOD = "FUMORA uvod.jpg"


def dn_zoznamy():
    """Lines of "settings\\DN_<system>.txt": the DN texts the system offers. The
    ceramic systems whose buttons put fixed lists keep the one-flue sizes here,
    which the quick search compares with the catalogue's DN column."""
    z = {s: [dn for dn, _ in st] for s, st in nerez.STLPCE.items()}
    z["OMNA"] = ["140", "160", "180", "200", "250", "300"]
    z["OMNA NOBILA"] = ["160", "180", "200"]
    z["NOBILA STEEL"] = ["160", "180", "200"]
    z["PYRA"] = ["160", "180", "200"]
    z["PYRA STEEL"] = ["160", "180", "200"]
    z["KERAMA"] = [dn for dn, _ in keramika.STLPCE["KERAMA"]]
    z["VENTA"] = ["100", "140", "200", "250"]
    z["OMNA-VENTA"] = ["140100", "140140", "140200", "160100", "160140", "160200",
                       "180100", "180140", "180200", "200100", "200140", "200200"]
    return z


def obrazky_systemov():
    riadky = []
    loga = {}
    for s, p in VARIANTY:
        loga["FUMORA " + s + p + " v1.bmp"] = (s, p)
    for s in set(s for s, _ in VARIANTY):
        loga["FUMORA " + s + " v1.bmp"] = (s, "")
    for subor, s, p in TLACIDLA:
        loga[subor] = (s, p)
    for subor, (s, p) in sorted(loga.items()):
        riadky.append(f"logo|{subor}|{s}|{p.strip()}|{'keramika' if s in KERAMICKE else 'nerez'}")
    rozt = {}
    for s, p in VARIANTY:
        rozt["rozt_" + s + p + ".jpg"] = (s, p)
    for subor, s, p in ROZTRHNUTE_HOVER:
        rozt[subor] = (s, p)
    for subor, (s, p) in sorted(rozt.items()):
        riadky.append(f"rozt|{subor}|{s}|{p.strip()}|{'keramika' if s in KERAMICKE else 'nerez'}")
    riadky.append("red|TRIA red 1.jpg|TRIA")
    riadky.append("red|MONA red 2.jpg|MONA")
    riadky.append(f"znacka|{ZNACKA}")
    riadky.append(f"uvod|{UVOD}")
    return riadky


def main():
    kat = Katalog()
    masky = {}
    masky.update(nerez.postav_vsetky(kat))
    masky.update(keramika.postav_vsetky(kat))

    for s, m in masky.items():
        for (r, st), kod in m.bunky.items():
            if r in (3, 4, 5) or r in ((64, 65, 66) if s in KERAMICKE else (80, 83)):
                continue
            if kod not in kat.podla_kodu:
                raise SystemExit(f"maska {s}: kód {kod} v ({st},{r}) nie je v katalógu")

    zapis("settings/databaza.csv", list(kat.riadky()))
    for s, m in masky.items():
        zapis(f"settings/{s}.csv", list(m.riadky()))
    for s, zoznam in dn_zoznamy().items():
        zapis(f"settings/DN_{s}.txt", zoznam)
    zapis("settings/tria red dn3.txt", nerez.zoznam_tria_red())
    zapis("settings/mona red dn3 R.txt", nerez.MONA_RED_R)
    zapis("settings/mona red dn3 S.txt", nerez.MONA_RED_S)
    zapis("settings/ver_fumora.fpl", ["1,0"])
    zapis("settings/ver_dat.fpl", ["26,03"])

    for subor, riadky in ponuky.vzorove_ponuky(kat, masky):
        zapis("ponuky/" + subor, riadky)

    riadky = obrazky_systemov()
    for subor, (tvar, titulok, podtitulok, schema) in sorted(kat.pouzite_obrazky().items()):
        riadky.append(f"p|{subor}|{tvar}|{titulok}|{podtitulok}|{schema}")
    with open(os.path.join(NASTROJE, "obrazky.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Written by generuj_data.py; read by fumora_datagen.\n")
        for r in riadky:
            f.write(r + "\n")

    print(f"{len(kat.prvky)} prvkov, {len(masky)} masiek, "
          f"{len(kat.pouzite_obrazky())} obrázkov prvkov")


if __name__ == "__main__":
    main()
