"""Sample quotes for "ponuky\\": a TRIA and an OMNA chimney built from the bundled
catalogue and masks with their default components, as the program builds them,
and saved in the quote file format (grid table file, "|" delimiter)."""

import math
import struct
from decimal import ROUND_HALF_UP, Decimal


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def text_na_cislo(s):
    s = s.strip()
    if not s:
        return 0.0
    try:
        return f32(float(s.replace(",", ".")) if "." not in s else 0.0)
    except ValueError:
        return 0.0


def text_na_cele(s):
    try:
        return int(s.strip() or "0")
    except ValueError:
        return 0


def cislo_na_text(x):
    d = Decimal(f32(x)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    t = format(d, "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    if t == "-0":
        t = "0"
    return t.replace(".", ",")


def zaokruhli(x):
    """Round, ties to even."""
    return int(round(x))


def trunc(x):
    return int(math.trunc(x))


def zaokruhli_065(a, b):
    if b == 0:
        return 0
    q = trunc(a / b)
    return q + (1 if a - q * b > 0.65 * b else 0)


def zaokruhli_nad_120(a, b):
    q = trunc(a / b)
    if a <= 9000 and a - q * b > 120:
        q += 1
    return q


def pocet_po_333_jeden(a):
    return 2 * trunc((a - 150) / 333)


HLAVICKA = ["-", "KÓD", "NÁZOV", "POČET", "CENA/KS", "CENA", "kg / ks", "KG  =", "DĹŽKA",
            "AB", "BC", "P", "SYSTEM", "OBR", "DIN I", "DIN II", "INFO 1", "-", "-", "",
            "CENA/KS", "CENA"]


class Specifikacia:
    """The specification table: rows of 25 text cells, row 0 the header."""

    def __init__(self, kat):
        self.kat = kat
        self.riadky = [[""] * 25 for _ in range(5)]

    def data(self):
        return range(1, len(self.riadky))

    def vymaz(self):
        for r in self.data():
            self.riadky[r] = [""] * 25

    def riadok_prvku(self, kod):
        for r in self.data():
            if kod and self.riadky[r][1] == kod:
                return r
        return 0

    def pridaj(self, kod, pocet):
        if text_na_cislo(pocet) <= 0:
            pocet = "0"
        if not kod:
            return
        najdeny = 0
        for r in self.data():
            if self.riadky[r][1] == kod:
                najdeny = r
        if najdeny:
            rr = self.riadky[najdeny]
            rr[3] = cislo_na_text(text_na_cele(rr[3]) + text_na_cele(pocet))
            return
        volny = next((r for r in self.data() if not self.riadky[r][1]), 0)
        if not volny:
            self.riadky.append([""] * 25)
            volny = len(self.riadky) - 1
        p = self.kat.podla_kodu[kod].riadok().split(";")
        rr = self.riadky[volny]
        rr[1] = kod
        rr[3] = pocet
        for st, ks in ((2, 8), (4, 16), (6, 11), (8, 22), (9, 23), (10, 24), (12, 1), (13, 19),
                       (14, 6), (15, 7), (16, 14), (17, 12), (18, 28), (20, 17), (22, 5)):
            rr[st] = p[ks - 1]

    def nastav_pocet(self, kod, text):
        r = self.riadok_prvku(kod)
        if r:
            self.riadky[r][3] = text

    def pocet(self, kod):
        r = self.riadok_prvku(kod)
        return zaokruhli(text_na_cislo(self.riadky[r][3])) if r else 0

    def vymaz_riadok_prvku(self, kod):
        r = self.riadok_prvku(kod)
        if r:
            self.riadky[r] = [""] * 25

    def sucet(self, st):
        return sum(zaokruhli(f32(text_na_cislo(self.riadky[r][st])
                                 * text_na_cislo(self.riadky[r][3]))) for r in self.data())

    def uprav_dlzky_prieduchov(self, dn1, dn2):
        for r in self.data():
            rr = self.riadky[r]
            if rr[14] != dn1:
                rr[8] = "0"
            if rr[15] != dn2:
                rr[9] = "0"

    def utried(self):
        self.riadky = [self.riadky[0]] + [rr for rr in self.riadky[1:]
                                          if rr[1] and rr[3] not in ("0", "00")]
        if len(self.riadky) == 1:
            self.riadky.append([""] * 25)
        for c, t in enumerate(HLAVICKA):
            self.riadky[0][c] = t


class Zostava:
    """One chimney built with the defaults of its mask, as the generation command
    of the main window builds it with the factory settings of the basic panel."""

    def __init__(self, kat, maska, system, dn, stlpec, vyska):
        self.kat = kat
        self.m = maska
        self.system = system
        self.st = stlpec
        self.vyska = vyska
        self.h = text_na_cislo(vyska)
        self.dn1 = maska.kod(4, stlpec)
        self.dn2 = maska.kod(5, stlpec)
        self.spec = Specifikacia(kat)
        self.nerez = system in ("TRIA", "TRIA DARA", "TRIA-RAL", "MONA")
        self.ovladace = {}
        self.pocty = {}
        self.sloty = [("", "0")] * 6

    def viaz(self, ovl, r):
        kod = self.m.kod(r, self.st)
        self.ovladace[ovl] = [kod, bool(kod) and self.m.predvolene.get(r, "") != "0", r]

    def tick(self, ovl, hodnota):
        if ovl in self.ovladace:
            self.ovladace[ovl][1] = hodnota

    def aktivny(self, ovl):
        o = self.ovladace.get(ovl)
        return bool(o and o[0] and o[1])

    def pridaj(self, ovl, pocet):
        if self.aktivny(ovl):
            self.spec.pridaj(self.ovladace[ovl][0], pocet)

    def aktivuj(self):
        v, h = self.viaz, self.h
        if self.nerez:
            for o, r in (("dRura_250mm", 6), ("dRura_500mm", 7), ("dRura_1000mm", 8),
                         ("d_miska1", 15), ("d_konzola", 16), ("d_vynasaci_diel", 17),
                         ("d_konzola2", 20), ("d_jimkaventa", 102), ("d_miska_2", 107),
                         ("d_napo90", 18), ("d_napo45", 19), ("d_dvierkovy_diel", 24),
                         ("d_dvierka", 25), ("D_dvierka_zadna_cast", 26),
                         ("d_prechod_jednoplast1", 27), ("d_prechod_jednoplast2", 28),
                         ("d_predlz3", 20), ("d_spona90", 35), ("d_spona50", 37),
                         ("d_spona74", 40), ("d_spona250", 39), ("d_objimka_kotviaca", 43),
                         ("d_objimka_prestavitelna", 41), ("d_objimka_prestavitelna2", 52),
                         ("d_Meidinger", 55), ("d_Meidinger2", 56), ("d_kominove_ustie", 57),
                         ("d_protidazdova_manzeta", 58), ("d_rura_nastavitelna", 67),
                         ("d_rura1000meranie", 68), ("d_uzaver_izo1", 70),
                         ("d_uzaver_izo2", 71), ("drr1", 10), ("drr2", 11), ("drr3", 12)):
                v(o, r)
            for i, r in enumerate((72, 73, 74, 75, 76, 77, 77, 78), start=1):
                v(f"d_prisl{i}", r)
            trojplast = self.system in ("TRIA", "TRIA DARA", "TRIA-RAL")
            if trojplast:
                dd = text_na_cislo(self.m.kod(83, self.st))
                if dd > 0:
                    n = trunc(text_na_cislo(self.vyska) / dd)
                    self.pocty["dCB_vynasaci_diel"] = str(n)
                    if n >= 1:
                        self.tick("d_vynasaci_diel", True)
            self.tick("d_napo90", True)
            self.tick("d_napo45", False)
            if trojplast:
                self.tick("d_prechod_jednoplast1", True)
                self.tick("d_prechod_jednoplast2", False)
            a = text_na_cislo(self.m.kod(80, self.st))
            if a > 0:
                n = trunc(text_na_cislo(self.vyska) / a)
                self.pocty["dCB_objimka_p"] = str(n)
                self.pocty["dCB_objimka_p2"] = str(n)
                if self.system != "MONA" and n >= 1:
                    self.tick("d_objimka_prestavitelna", True)
            # The connector's bracket pair and clamp pair exclude each other.
            if self.aktivny("d_konzola"):
                self.tick("d_konzola2", False)
            if self.aktivny("d_objimka_prestavitelna"):
                self.tick("d_objimka_prestavitelna2", False)
        else:
            for o, r in (("dRura_250mm", 6), ("dRura_500mm", 15), ("d_rura2", 16),
                         ("dRura_1000mm", 9), ("d_izo2", 10), ("d_miska1", 25),
                         ("d_miska_2", 26), ("d_sifon_DN1", 110), ("d_sifon_DN2", 111),
                         ("d_sokel_DN1", 112), ("d_sokel_DN2", 113), ("d_konzola", 13),
                         ("d_vynasaci_diel", 14), ("d_jimkaventa", 22), ("d_tvarXX", 6),
                         ("d_napo45", 18), ("d_napo45_2", 19), ("d_napo90", 20),
                         ("d_napo90_2", 21), ("d_izo_z45", 55), ("d_izo_z452", 56),
                         ("d_izo_z90", 57), ("d_izo_z902", 58), ("d_dvierkovy_diel", 23),
                         ("d_dvierka", 27), ("d_dvierkovy_diel2", 24), ("d_dvierka2", 28),
                         ("d_Meidinger", 34), ("d_Meidinger2", 35), ("d_kominove_ustie", 36),
                         ("d_kominove_ustie2", 37), ("d_protidazdova_manzeta", 40),
                         ("d_rura_nastavitelna", 71), ("d_rura1000meranie", 68),
                         ("d_uzaver_izo1", 70), ("d_uzaver_izo2", 67), ("d_prisl8", 63),
                         ("d_prisl1", 72), ("d_prisl2", 78), ("d_prisl3", 79),
                         ("d_prisl7", 80), ("d_prisl4", 75), ("d_prisl5", 76),
                         ("d_prisl6", 77)):
                v(o, r)
            self.tick("d_tvarXX", False)
            self.tick("d_napo90", True)
            self.tick("d_izo_z90", self.aktivny("d_napo90"))
            self.tick("d_napo45", False)
            self.tick("d_izo_z45", False)
            m64 = self.m.kod(64, self.st)
            if m64:
                hh = f32(self.h)
                self.pocty["dCB_uz1"] = str(zaokruhli(text_na_cislo(m64) * hh / 3 + 0.499))
            m65 = self.m.kod(65, self.st)
            self.pocty["dCB_pris8"] = "1"
            if m65:
                n = trunc((text_na_cislo(m65) * f32(self.h) + 0.499) / 25) + 1
                self.pocty["dCB_uz2"] = str(n)
                self.pocty["dCB_pris8"] = str(n)
            m66 = self.m.kod(66, self.st)
            if m66:
                self.pocty["dCB_pris6"] = str(zaokruhli(text_na_cislo(m66) * f32(self.h) / 10))
            if self.h >= 9:
                self.pocty["dCB_dvierka"] = "2"

    def pocet(self, box):
        return self.pocty.get(box, "1")

    def zostav(self):
        sp = self.spec
        sp.vymaz()
        self.sloty = [("", "0")] * 6
        p = self.pridaj
        if self.nerez:
            for o in ("dRura_1000mm", "dRura_500mm", "dRura_250mm"):
                p(o, "00")
            for o in ("drr1", "drr2", "drr3"):
                p(o, "1")
            for k, o in ((1, "dRura_1000mm"), (2, "dRura_500mm"), (3, "dRura_250mm")):
                if self.aktivny(o):
                    kod = self.ovladace[o][0]
                    self.sloty[k] = (kod, self.kat.podla_kodu[kod].riadok().split(";")[21])
        else:
            for o in ("dRura_250mm", "dRura_500mm", "dRura_1000mm", "d_rura2", "d_izo2"):
                p(o, "00")
            for k, o, st in ((1, "dRura_1000mm", 25), (2, "dRura_500mm", 22),
                             (3, "dRura_250mm", 24), (4, "d_rura2", 23), (5, "d_izo2", 26)):
                if self.aktivny(o):
                    kod = self.ovladace[o][0]
                    self.sloty[k] = (kod, self.kat.podla_kodu[kod].riadok().split(";")[st - 1])
        for o in ("d_miska1", "d_miska_2", "d_sifon_DN1", "d_sifon_DN2", "d_sokel_DN1",
                  "d_sokel_DN2", "d_konzola", "d_konzola2"):
            p(o, "1")
        if self.system in ("TRIA", "TRIA DARA", "TRIA-RAL") and self.aktivny("d_vynasaci_diel"):
            p("d_konzola", self.pocet("dCB_vynasaci_diel"))
            p("d_konzola2", self.pocet("dCB_vynasaci_diel"))
        p("d_jimkaventa", "1")
        p("d_tvarXX", "1")
        p("d_vynasaci_diel", self.pocet("dCB_vynasaci_diel"))
        p("d_napo90", "1")
        p("d_izo_z90", "1")
        p("d_napo45", "1")
        p("d_izo_z45", "1")
        p("d_dvierkovy_diel", self.pocet("dCB_dvierka"))
        p("d_dvierka", "1" if self.nerez else self.pocet("dCB_dvierka"))
        p("D_dvierka_zadna_cast", self.pocet("dCB_dvierka"))
        p("d_prechod_jednoplast1", "1")
        p("d_prechod_jednoplast2", "1")
        p("d_predlz3", "1")
        p("d_spona250", "1")
        p("d_objimka_kotviaca", "1")
        p("d_objimka_prestavitelna", self.pocet("dCB_objimka_p"))
        p("d_objimka_prestavitelna2", self.pocet("dCB_objimka_p2"))
        if self.nerez:
            spona = ""
            for o in ("d_spona50", "d_spona90", "d_spona74"):
                if self.aktivny(o):
                    spona = self.ovladace[o][0]
            self.sloty[4] = (spona, "0")
        for o in ("d_Meidinger", "d_Meidinger2", "d_kominove_ustie", "d_kominove_ustie2",
                  "d_protidazdova_manzeta"):
            p(o, "1")
        p("d_uzaver_izo1", self.pocet("dCB_uz1"))
        p("d_uzaver_izo2", self.pocet("dCB_uz2"))
        p("d_rura1000meranie", "1")
        p("d_rura_nastavitelna", "1")
        for i in range(1, 9):
            p(f"d_prisl{i}", self.pocet(f"dCB_pris{i}"))
        if self.system == "OMNA" and self.aktivny("d_protidazdova_manzeta"):
            sp.pridaj("K006", "1")
        self.bezne_metre()
        self.prepocitaj()

    def bezne_metre(self):
        sp = self.spec
        H = zaokruhli(f32(self.h) * 1000)
        if self.nerez:
            for k in (1, 2, 3):
                kod, dl = self.sloty[k]
                if kod:
                    n = zaokruhli_065(H - sp.sucet(8), int(dl))
                    sp.pridaj(kod, str(n))
            for k in (1, 2, 3):
                kod = self.sloty[k][0]
                if kod and sp.pocet(kod) < 1:
                    sp.vymaz_riadok_prvku(kod)
            if self.sloty[4][0]:
                a = self.spony()
                if self.system in ("TRIA", "TRIA DARA", "TRIA-RAL"):
                    a -= 2
                    k = self.ovladace["d_spona50"][0]
                    sp.nastav_pocet(k, "0")
                    sp.pridaj(k, "2")
                if a > 0:
                    sp.nastav_pocet(self.sloty[4][0], "0")
                    sp.pridaj(self.sloty[4][0], str(a))
            return
        # OMNA, one flue: the only ceramic branch the samples need.
        s3 = self.sloty[3][0]
        sp.nastav_pocet(s3, "0")
        n = trunc(3 * self.h) if (self.h * 2).is_integer() and 4 <= self.h <= 25 else \
            zaokruhli(zaokruhli(self.h * 1000 - sp.sucet(10)) / 335)
        sp.pridaj(s3, str(n))
        sp.uprav_dlzky_prieduchov(self.dn1, self.dn2)
        s2, d2 = self.sloty[2]
        sp.nastav_pocet(s2, "0")
        sp.pridaj(s2, str(zaokruhli_nad_120(H - sp.sucet(8), text_na_cele(d2))))
        a = sp.sucet(8)
        sp.nastav_pocet(self.sloty[1][0], cislo_na_text(pocet_po_333_jeden(a)))
        for k in range(1, 6):
            kod = self.sloty[k][0]
            if kod and sp.pocet(kod) < 1:
                sp.vymaz_riadok_prvku(kod)

    def spony(self):
        a = 0
        for r in self.spec.data():
            rr = self.spec.riadky[r]
            if rr[18] == "o":
                a -= zaokruhli(text_na_cislo(rr[3]))
            if rr[18] == "s":
                a += zaokruhli(text_na_cislo(rr[3]))
        return a

    def prepocitaj(self):
        sp = self.spec
        if self.system in ("TRIA", "TRIA DARA", "TRIA-RAL") and self.sloty[4][0]:
            a = self.spony()
            k = self.ovladace["d_spona50"][0]
            if k:
                if self.sloty[4][0] != k:
                    a -= 3
                sp.nastav_pocet(k, "0")
                sp.pridaj(k, "3")
            if a > 0:
                sp.nastav_pocet(self.sloty[4][0], "0")
                sp.pridaj(self.sloty[4][0], str(a))
        for r in sp.data():
            rr = sp.riadky[r]
            for c, a, b in ((5, 4, 3), (21, 20, 3), (7, 6, 3)):
                rr[c] = cislo_na_text(f32(text_na_cislo(rr[a]) * text_na_cislo(rr[b])))
        self.vaha = f32(sum(text_na_cislo(sp.riadky[r][7]) for r in sp.data()))
        self.cena = f32(sum(text_na_cislo(sp.riadky[r][5]) for r in sp.data()))
        d = 2000 if self.system in ("OMNA NOBILA", "OMNA", "NOBILA STEEL") and \
            self.dn1 == self.dn2 else 1000
        self.vyska_zostavy = cislo_na_text(sp.sucet(8) / d)

    def generuj(self):
        self.aktivuj()
        self.zostav()
        self.prepocitaj()
        self.spec.utried()
        self.prepocitaj()
        self.spec.utried()
        self.bezne_metre()
        self.prepocitaj()
        self.spec.utried()


def sucty(material, zlava, doprava, montaz, dph):
    """The quote totals: discount, transport, assembly and VAT."""
    k = f32(text_na_cislo(dph) / 100 + 1)
    z = text_na_cislo(zlava)
    m = text_na_cislo(material)
    zl = cislo_na_text(f32(f32(m * z) / -100))
    mm = f32(m + text_na_cislo(zl))
    e = f32(text_na_cislo(doprava) + text_na_cislo(montaz))
    t = f32(mm + e)
    return {"cena_zlava": zl, "bez": cislo_na_text(t), "s": cislo_na_text(f32(t * k))}


def subor_ponuky(z, hodnoty, meno_zostavy):
    """The quote data grid written as a grid table file."""
    bunky = {}

    def daj(c, r, t):
        if t:
            bunky[(c, r)] = t

    daj(1, 1, "hodnoty")
    daj(2, 1, str(len(hodnoty) + 1))
    daj(3, 1, "2")
    daj(2, 2, "Key")
    for i, (k, v) in enumerate(hodnoty, start=3):
        daj(2, i, k)
        daj(3, i, v)
    for r in range(101, 111):
        daj(0, r, "CP")
        daj(1, r, "1")
    for c, t in ((2, "Názov systému"), (3, "Výška (m):"), (5, "Názov systému"), (7, "Typ:")):
        daj(c, 101, t)
    sp = z.spec
    typ = "NEREZ" if z.nerez else "KERAMIKA"
    for c, t in ((2, z.m.kod(3, z.st)), (3, z.vyska_zostavy), (4, z.vyska), (5, z.dn1),
                 (6, z.dn2), (7, typ)):
        daj(c, 102, t)
    daj(2, 103, "bezne metre")
    daj(3, 103, "v paroch kod prvku a dlzka prvku")
    for k in range(1, 6):
        daj(1 + k, 104, z.sloty[k][0])
        daj(1 + k, 105, z.sloty[k][1])
    vaha = str(trunc(z.vaha))
    cena = cislo_na_text(z.cena)
    cena_s = cislo_na_text(f32(z.cena * f32(1.23)))
    for c, t in ((3, vaha), (4, vaha), (5, cena), (6, cena_s), (7, cena), (8, cena_s)):
        daj(c, 106, t)
    daj(3, 107, "1")
    daj(4, 107, meno_zostavy)
    daj(5, 107, z.m.popis_systemu)
    daj(2, 110, "info tab")
    daj(3, 110, str(len(sp.riadky)))
    daj(4, 110, "25")
    for r, rr in enumerate(sp.riadky):
        daj(0, 111 + r, "CP")
        daj(1, 111 + r, "1")
        for c, t in enumerate(rr):
            daj(c + 2, 111 + r, t)
    riadky = ["|", f"{len(sp.riadky) + 120}|50", "32", "", "", "Top", "Column 0 Width: 32"]
    for (c, r) in sorted(bunky, key=lambda x: (x[1], x[0])):
        riadky.append(f"{c}|{r}|{bunky[(c, r)]}")
    riadky.append("")
    return riadky


def ponuka(kat, masky, system, dn, vyska, cislo, zakaznik, kontakt, mail, texty, zlava,
           doprava, montaz):
    m = masky[system]
    st = dict(m.stlpce)[dn]
    z = Zostava(kat, m, system, dn, st, vyska)
    z.generuj()
    material = cislo_na_text(z.cena)
    s = sucty(material, zlava, doprava, montaz, "23")
    meno = f"{system} {z.dn1}" if z.nerez else f"{system} {z.dn1}{z.dn2}"
    hodnoty = [
        ("nazov_cenovej_ponuky", f"Nová CP {cislo}"), ("vezia_programu", "1,0"),
        ("vezia_databazy", "26,03"), ("cislo_ponuky", cislo),
        ("ponuku vypracoval 1", "Ing. Marek Kováč, obchodné oddelenie"),
        ("ponuku vypracoval 2", "FUMORA s.r.o., Priemyselná 12, 917 01 Trnava"),
        ("ponuku vypracoval 3", "+421 33 123 45 67 kovac@fumora.example"),
        ("datum_dna", "05.03.2026"), ("datum_platnosti", "05.04.2026"),
        ("za_urcena1", zakaznik[0]), ("za_urcena2", zakaznik[1]), ("za_kontakt", kontakt),
        ("za_mail", mail)] + [(f"za_text{i}", t) for i, t in enumerate(texty, start=1)] + [
        ("cena_material", material), ("zlava", zlava), ("zlava2", "0"),
        ("cena_zlava", s["cena_zlava"]), ("cena_doprava", doprava), ("cena_montaz", montaz),
        ("cena_ine1", "[ edit - vlastná ]"), ("cena_ine2", ""),
        ("cena_koncova_bez_DPH", s["bez"]), ("cena_koncova_s_DPH", s["s"]), ("DPH", "23"),
        ("skonto_vyska", "0"), ("skonto_suma", "0"), ("skonto_bez_DPH", "0"),
        ("skonto_s_DPH", "0"), ("Expresne", "0")]
    assert len(hodnoty) == 34
    return subor_ponuky(z, hodnoty, meno)


def vzorove_ponuky(kat, masky):
    yield "Vzor 1 - TRIA DN 150.fcp", ponuka(
        kat, masky, "TRIA", "150", "8", "1", ("Peter Horváth", "Lipová 8, 900 28 Ivanka pri Dunaji"),
        "+421 905 111 222", "peter.horvath@example.sk",
        ["Komín pre kotol na drevo 25 kW, napojenie zo zadnej strany.",
         "Montáž na fasádu, výška nad terénom 8 m.", "", "", ""], "5", "60", "450")
    yield "Vzor 2 - OMNA DN 160.fcp", ponuka(
        kat, masky, "OMNA", "160", "8", "2", ("Stavby Záhorie s.r.o.", "Hlavná 21, 901 01 Malacky"),
        "+421 34 772 10 10", "objednavky@stavbyzahorie.example",
        ["Rodinný dom, kotol na tuhé palivo a krb.", "Doprava na stavbu do 50 km.", "",
         "", ""], "3", "85", "")
