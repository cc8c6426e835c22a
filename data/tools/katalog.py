"""The element catalogue being built: elements, codes, prices and the picture list."""

import hashlib
import struct
from decimal import ROUND_HALF_UP, Decimal

# Columns of "settings\databaza.csv", counted from 1. Line 1 names them; the
# catalogue update finds its key column by the name "SAP_KOD".
HLAVICKA_1 = [
    "SYSTEM", "SKUPINA", "SAP_KOD", "POPIS", "TLAC_KOD", "DN1", "DN2", "NAZOV",
    "MJ", "MATERIAL", "HMOTNOST", "INFO2", "EAN", "INFO1", "DOSTUPNOST",
    "CENA_VO", "CENA_MO", "DPH", "OBRAZOK", "BALENIE", "ZLAVOVA_SKUPINA",
    "ROZMER_A", "ROZMER_B", "ROZMER_C", "DLZKA_BM", "DLZKA_IZO", "STAV",
    "SPONA", "ZMENA", "POZNAMKA", "",
]
HLAVICKA_2 = [
    "systém", "skupina", "kód", "popis", "kód na tlač", "DN I", "DN II", "názov",
    "m. j.", "materiál", "kg/ks", "info 2", "EAN", "info 1", "dostupnosť",
    "cena VO €/ks", "cena MO €/ks", "DPH %", "obrázok", "balenie",
    "zľavová skupina", "A mm", "B mm", "C mm", "dĺžka bm mm", "dĺžka izolácie mm",
    "stav", "spona", "zmena", "poznámka", "",
]
POCET_STLPCOV = 31

# Today's VAT rate: the retail column is the list price with it.
DPH = 23


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def s_dph(cena):
    """The list price with VAT as the program prints it: the product in
    32-bit floats, rounded half away from zero to cents."""
    k = f32(f32(DPH) / f32(100) + f32(1))
    return float(Decimal(f32(f32(cena) * k)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))

# Codes the calculation itself names; they are given out by hand, never by
# the counters below.
PEVNE_KODY = {
    "K003", "K006", "K007", "10705", "10708", "10711",
    "12655", "15174", "14904", "15175", "21461", "21631",
    "12638", "12639", "12640", "12641", "12648", "15178", "15179", "15180",
}


def cislo(x, desatinne=2):
    """A number with a decimal comma."""
    return f"{x:.{desatinne}f}".replace(".", ",")


def dlzka(x):
    return str(int(round(x)))


def ean13(zaklad12):
    suma = sum(int(c) * (3 if i % 2 else 1) for i, c in enumerate(zaklad12))
    return zaklad12 + str((10 - suma % 10) % 10)


class Prvok:
    def __init__(self, **p):
        self.__dict__.update(p)

    def riadok(self):
        stlpce = [""] * (POCET_STLPCOV + 1)
        stlpce[1] = self.system
        stlpce[2] = self.skupina
        stlpce[3] = self.kod
        stlpce[4] = self.popis
        stlpce[5] = self.tlac
        stlpce[6] = self.dn1
        stlpce[7] = self.dn2
        stlpce[8] = self.nazov
        stlpce[9] = self.mj
        stlpce[10] = self.material
        stlpce[11] = cislo(self.kg)
        stlpce[12] = self.info2
        stlpce[13] = self.ean
        stlpce[14] = self.info1
        stlpce[15] = self.dostupnost
        stlpce[16] = cislo(self.cena)
        stlpce[17] = cislo(self.cena_mo)
        stlpce[18] = str(DPH)
        stlpce[19] = self.obr
        stlpce[20] = str(self.balenie)
        stlpce[21] = self.zlava
        stlpce[22] = dlzka(self.a)
        stlpce[23] = dlzka(self.b)
        stlpce[24] = dlzka(self.c)
        stlpce[25] = dlzka(self.d25)
        stlpce[26] = dlzka(self.d26)
        stlpce[27] = "A"
        stlpce[28] = self.spona
        stlpce[29] = "01.03.2026"
        stlpce[30] = self.poznamka
        stlpce[31] = ""
        for i, t in enumerate(stlpce):
            if ";" in t or "\r" in t or "\n" in t:
                raise ValueError(f"stĺpec {i} prvku {self.kod}: {t!r}")
        return ";".join(stlpce[1:])


class Katalog:
    def __init__(self):
        self.prvky = []
        self.podla_kodu = {}
        self.zdielane = {}
        self.pocitadla = {}
        # picture file -> (shape, title, subtitle, colour scheme)
        self.obrazky = {}

    def novy_kod(self, rozsah):
        n = self.pocitadla.get(rozsah, 0) + 1
        self.pocitadla[rozsah] = n
        kod = str(rozsah + n)
        assert kod not in PEVNE_KODY
        return kod

    def obrazok(self, subor, tvar, titulok, podtitulok, schema):
        if subor in self.obrazky:
            stary = self.obrazky[subor]
            if stary[0] != tvar:
                raise ValueError(f"obrázok {subor} má dva tvary")
            # A picture several elements share is captioned with what they have
            # in common ("Krycia doska" for the plain and the two-flue plate).
            a, b = stary[1].split(), titulok.split()
            n = 0
            while n < min(len(a), len(b)) and a[n] == b[n]:
                n += 1
            titulok = " ".join(a[:n]) or stary[1]
        self.obrazky[subor] = (tvar, titulok, podtitulok, schema)
        return subor

    def pridaj(self, system, nazov, *, rozsah=None, kod=None, skupina="", dn1="",
               dn2="", kg=0.0, cena=0.0, obr="", a=0, b=0, c=0, d25=0, d26=0,
               spona="", popis="", info1="", info2="", tlac="", mj="ks",
               material="", balenie=1, dostupnost="skladom", poznamka=""):
        if kod is None:
            kod = self.novy_kod(rozsah)
        if kod in self.podla_kodu:
            raise ValueError(f"kód {kod} už existuje")
        cena = round(cena, 2)
        h = int(hashlib.sha1(kod.encode()).hexdigest(), 16)
        zlava = "ABC"[h % 3]
        p = Prvok(system=system, skupina=skupina, kod=kod, popis=popis, tlac=tlac,
                  dn1=dn1, dn2=dn2, nazov=nazov, mj=mj, material=material,
                  kg=kg, info2=info2, ean=ean13("858412" + f"{h % 10**6:06d}"),
                  info1=info1, dostupnost=dostupnost, cena=cena,
                  cena_mo=s_dph(cena), obr=obr, balenie=balenie,
                  zlava=zlava, a=a, b=b, c=c, d25=d25, d26=d26, spona=spona,
                  poznamka=poznamka)
        self.prvky.append(p)
        self.podla_kodu[kod] = p
        return kod

    def odstran(self, podmienka):
        """Drops elements nothing refers to (parts another line supplies)."""
        self.prvky = [p for p in self.prvky if not podmienka(p)]
        self.podla_kodu = {p.kod: p for p in self.prvky}

    def pouzite_obrazky(self):
        pouzite = {p.obr for p in self.prvky}
        return {s: v for s, v in self.obrazky.items() if s in pouzite}

    def zdielany(self, kluc, vytvor):
        """One element for every caller with the same key (DN-independent parts)."""
        if kluc not in self.zdielane:
            self.zdielane[kluc] = vytvor()
        return self.zdielane[kluc]

    def riadky(self):
        yield ";".join(HLAVICKA_1)
        yield ";".join(HLAVICKA_2)
        for p in self.prvky:
            yield p.riadok()
