"""Stainless ("NEREZ") systems: catalogue elements and masks.

Mask rows follow the stainless binding of the component activation: pipes 6-8
(FLEXA's double-wall 250 mm pipe 9), extra pipes 10-12, base 15-17 and 20-22
(triple-wall 20, 102, 107), connection 18-20 and 24-30, anchoring 35-52 with the
clamp spacing in row 80, roof penetrations 45-50, the distance of load-bearing
parts in row 83, termination 55-58, elbows 60-65, accessories 67-78 and 95-97,
reductions 92-98 and the FLEXA accessories 107-113.
"""

from maska import Maska

# DN text -> mask column, as the system choice maps them.
STLPCE = {
    "TRIA": [("100", 8), ("110", 9), ("120", 10), ("130", 11), ("140", 12),
             ("150", 13), ("160", 14), ("180", 15), ("200", 16), ("225", 17),
             ("250", 18), ("300", 19), ("350", 20), ("400", 21), ("450", 22),
             ("500", 23)],
    "TRIA DARA": [("150", 13), ("180", 14), ("200", 15)],
    "TRIA-RAL": [("150", 8), ("180", 9), ("200", 10)],
    "MONA": [("80", 8), ("100", 9), ("110", 10), ("120", 11), ("130", 12),
             ("140", 13), ("150", 14), ("160", 15), ("180", 16), ("200", 17),
             ("225", 18), ("250", 19), ("300", 20), ("350", 21), ("400", 22),
             ("450", 23), ("500", 24)],
    "FLEXA": [("100", 9), ("110", 10), ("120", 11), ("130", 12), ("140", 13),
              ("150", 14), ("160", 15), ("180", 16), ("200", 17)],
    "OVALA": [("120/170", 8), ("120/185", 9), ("120/200", 10), ("120/215", 11),
              ("120/230", 12), ("120/245", 13), ("130/255", 14), ("120/285", 15),
              ("140/275", 16), ("130/320", 17)],
    "GASA": [("60", 8), ("80", 9), ("100", 10), ("110", 11), ("120", 12),
             ("130", 13), ("140", 14), ("150", 15), ("160", 16), ("180", 17),
             ("200", 18), ("225", 19), ("250", 20)],
    "AERA": [("60/100", 8), ("80/125", 9), ("100/150", 10), ("130/200", 11),
             ("140/225", 12), ("150/225", 13), ("180/300", 14), ("200/300", 15),
             ("250/350", 16), ("250/400", 17), ("250/500", 18)],
}

TROJPLASTOVE = ("TRIA", "TRIA DARA", "TRIA-RAL")

# The triple-wall jacket is 100 mm wider than the flue; reductions of the TRIA
# family name both sizes ("150/250").
PLAST_TRIA = 100

POPISY = {
    "TRIA": "Trojplášťový nerezový komín s minerálnou izoláciou 50 mm, pre kotly na "
            "všetky druhy palív, odolný proti vyhoreniu sadzí, T600 N1 D3 G50.",
    "TRIA DARA": "Trojplášťový nerezový komín s tenšou izoláciou 30 mm a štíhlym "
                 "plášťom, pre krby a krbové vložky, T600 N1 D3 G50.",
    "TRIA-RAL": "Trojplášťový nerezový komín s vonkajším plášťom v odtieni RAL, "
                "práškovo lakovaný, T600 N1 D3 G50.",
    "MONA": "Jednoplášťová nerezová vložka do existujúceho komína, pre plynové a "
            "olejové kotly aj kotly na tuhé palivá, T600 N1 W3 G.",
    "FLEXA": "Flexibilná nerezová vložka na vložkovanie zalomených komínov, "
             "predávaná na bežné metre, T200 P1 W2 O.",
    "OVALA": "Oválna nerezová vložka do úzkych obdĺžnikových prieduchov starších "
             "komínov, T400 N1 W3 G.",
    "GASA": "Jednoplášťový spalinový systém pre kondenzačné plynové kotly, "
            "pretlakový, T120 H1 W2 O.",
    "AERA": "Koncentrický vzduchovo-spalinový systém pre kotly s uzavretou "
            "spaľovacou komorou, nasávanie vzduchu medzikružím, T200 P1 W1 O.",
}

# Element code ranges, one per system.
ROZSAH = {"TRIA": 30000, "TRIA DARA": 31000, "TRIA-RAL": 32000, "MONA": 33000,
          "FLEXA": 34000, "OVALA": 35000, "GASA": 36000, "AERA": 37000,
          "RDD": 38000, "RD": 39000}

SKRATKA = {"TRIA": "tria", "TRIA DARA": "dara", "TRIA-RAL": "ral", "MONA": "mona",
           "FLEXA": "flexa", "OVALA": "ovala", "GASA": "gasa", "AERA": "aera"}

# Overlap of one joint: a pipe reaches this much less than its nominal length.
PRESAH = {"TRIA": 50, "TRIA DARA": 50, "TRIA-RAL": 50, "MONA": 30, "FLEXA": 30,
          "OVALA": 30, "GASA": 25, "AERA": 45}

# Recommended spacing of adjustable clamps in metres (row 80).
ROZOSTUP_OBJIMIEK = {"TRIA": "2", "TRIA DARA": "2", "TRIA-RAL": "2", "MONA": "3",
                     "FLEXA": "2,5", "GASA": "2", "AERA": "1,5"}

# Sizes of the MONA/FLEXA reduction lists: pressed and segmented makes.
MONA_RED_R = ["80", "100", "110", "120", "130", "140", "150", "160", "180", "200"]
MONA_RED_S = ["180", "200", "225", "250", "300", "350", "400", "450", "500"]
TYPY_RD = {"I": "koncentrická", "II": "excentrická", "III": "s čistiacim otvorom",
           "IV": "s odvodom kondenzátu"}
TYPY_RDD = {"I": "koncentrická", "II": "excentrická"}


def prumer(dn):
    """A diameter to price and weigh by: the flue of a round DN, the mean of an
    oval one, the outer tube of a concentric one."""
    if "/" in dn:
        a, b = (int(x) for x in dn.split("/"))
        return (a + b) / 2
    return int(dn)


class NerezSystem:
    def __init__(self, kat, system):
        self.kat = kat
        self.system = system
        self.sk = SKRATKA[system]
        self.schema = "ral" if system == "TRIA-RAL" else "nerez"
        self.maska = Maska(system, STLPCE[system])
        self.maska.popis_systemu = POPISY[system]
        self.trojplast = system in TROJPLASTOVE

    # --- elements -----------------------------------------------------------

    def obr(self, druh, tvar, titulok):
        # Lines that look alike share their pictures.
        skupina, podtitulok = {"TRIA": ("n3", "trojplášťový"), "TRIA DARA": ("n3", "trojplášťový"),
                               "TRIA-RAL": ("ral", "TRIA-RAL"),
                               "AERA": ("aera", "koncentrický")}.get(
            self.system, ("n1", "jednoplášťový"))
        return self.kat.obrazok(f"{skupina}_{druh}.jpg", tvar, titulok, podtitulok, self.schema)

    def plny_sortiment(self, d):
        """Small and middle sizes of the main lines come with every accessory; the
        largest sizes and the gas lines with the common ones only."""
        return d <= 300 and self.system not in ("GASA", "AERA")

    def meno(self):
        return {"TRIA-RAL": "TRIA-RAL", "TRIA DARA": "TRIA DARA"}.get(self.system,
                                                                    self.system)

    def pridaj(self, nazov, dn, cena, kg, druh, tvar, titulok, *, skupina,
               a=0, spona="", popis="", info2="", mj="ks", poznamka=""):
        dn2 = str(int(dn) + PLAST_TRIA) if self.trojplast and dn else ""
        tlac = ""
        if self.system == "TRIA-RAL":
            # The painted line prints its own article numbers.
            self.cislo_tlace = getattr(self, "cislo_tlace", 0) + 1
            tlac = f"TRR-{dn or '000'}-{self.cislo_tlace:03d}"
        material = {"TRIA": "1.4404 / 1.4301", "TRIA DARA": "1.4404 / 1.4301",
                    "TRIA-RAL": "1.4404 / 1.4301 RAL", "OVALA": "1.4404",
                    "GASA": "1.4404", "AERA": "1.4404 / 1.4301"}.get(self.system,
                                                                    "1.4404")
        return self.kat.pridaj(
            self.system, nazov, rozsah=ROZSAH[self.system], skupina=skupina,
            dn1=dn, dn2=dn2 if dn else "", kg=round(kg, 2), cena=cena,
            obr=self.obr(druh, tvar, titulok), a=a, spona=spona, popis=popis,
            info1=self.trieda(), info2=info2, tlac=tlac, mj=mj, material=material,
            poznamka=poznamka)

    def trieda(self):
        return {"TRIA": "T600 N1 D3 G50", "TRIA DARA": "T600 N1 D3 G50",
                "TRIA-RAL": "T600 N1 D3 G50", "MONA": "T600 N1 W3 G",
                "FLEXA": "T200 P1 W2 O", "OVALA": "T400 N1 W3 G",
                "GASA": "T120 H1 W2 O", "AERA": "T200 P1 W1 O"}[self.system]

    def cenovy_faktor(self):
        return {"TRIA": 1.0, "TRIA DARA": 0.92, "TRIA-RAL": 1.3, "MONA": 0.42,
                "FLEXA": 0.4, "OVALA": 0.55, "GASA": 0.36, "AERA": 0.62}[self.system]

    def hmotnost_m(self, d):
        """kg per metre of pipe."""
        if self.trojplast:
            izol = 0.03 if self.system == "TRIA DARA" else 0.05
            return 0.0124 * (2 * d + PLAST_TRIA) + 0.0035 * (d + 50) * izol / 0.05
        if self.system == "AERA":
            return 0.0124 * d * 1.6
        return 0.0124 * d * 1.08

    def cena_rury(self, d, dlzka_mm):
        zaklad = (38 + 0.44 * d) * self.cenovy_faktor()
        return zaklad * (0.35 + 0.65 * dlzka_mm / 1000)

    def dn_text(self, dn):
        if self.trojplast:
            return f"DN {dn}/{int(dn) + PLAST_TRIA}"
        return f"DN {dn}"

    def rura(self, dn, d, dlzka_mm, druh, nazov=None, spona="s", skupina="Bežné metre",
             popis=None, extra=0.0):
        nazov = nazov or f"Rúra {dlzka_mm} mm"
        presah = PRESAH[self.system]
        return self.pridaj(
            f"{nazov} {self.meno()} {self.dn_text(dn) if dn else ''}".strip(), dn,
            self.cena_rury(d, dlzka_mm) + extra, self.hmotnost_m(d) * dlzka_mm / 1000,
            druh, "rura_3" if self.trojplast else "rura", nazov, skupina=skupina,
            a=dlzka_mm - presah, spona=spona,
            popis=popis or f"Účinná dĺžka {dlzka_mm - presah} mm, presah spoja {presah} mm.")

    def diel(self, dn, d, nazov, druh, tvar, cena, kg, *, skupina, a=0, spona="",
             popis="", titulok=None):
        text = f"{nazov} {self.meno()} {self.dn_text(dn)}" if dn else f"{nazov} {self.meno()}"
        return self.pridaj(text, dn, cena * self.cenovy_faktor(), kg, druh, tvar,
                           titulok or nazov, skupina=skupina, a=a, spona=spona,
                           popis=popis)

    def spolocny(self, kluc, nazov, druh, tvar, cena, kg, skupina, popis=""):
        return self.kat.zdielany(
            (self.system, kluc),
            lambda: self.pridaj(f"{nazov} {self.meno()}", "", cena, kg, druh, tvar, nazov,
                                skupina=skupina, popis=popis))

    # --- mask ---------------------------------------------------------------

    def postav(self):
        m = self.maska
        s = self.system
        m.riadok(3, "SPC_nazov", "názov variantu")
        m.riadok(4, "SPC_DN1", "prieduch 1")
        m.riadok(5, "SPC_DN2", "prieduch 2 / plášť")
        for dn, st in STLPCE[s]:
            d = prumer(dn)
            di = int(d)
            m.daj(3, st, s)
            m.daj(4, st, dn)
            if self.trojplast:
                m.daj(5, st, str(int(dn) + PLAST_TRIA))
            self.bezne_metre(dn, di, st)
            self.zalozenie(dn, di, st)
            self.napojenie(dn, di, st)
            if s != "OVALA":
                self.ukotvenie(dn, di, st)
            if self.trojplast or s == "AERA":
                self.prestupy(dn, di, st)
            self.ukoncenie(dn, di, st)
            self.kolena(dn, di, st)
            self.prislusenstvo(dn, di, st)
            self.redukcie(dn, di, st)
            if s == "FLEXA":
                self.prislusenstvo_flexa(dn, di, st)
        return m

    def bezne_metre(self, dn, d, st):
        m = self.maska
        if self.system == "FLEXA":
            # The flexible liner is sold by the metre: one "piece" is one metre.
            kod = self.kat.pridaj(
                "FLEXA", f"Flexibilná nerezová vložka FLEXA DN {d} (bežný meter)",
                kod=f"OT PKW {d}", skupina="Bežné metre", dn1=dn,
                kg=round(0.0075 * d, 2), cena=round((9 + 0.11 * d), 2), mj="bm",
                obr=self.obr("flex", "flex", "Flexibilná vložka"), a=1000,
                info1=self.trieda(), material="1.4404",
                popis="Dvojvrstvová flexibilná hadica, predáva sa na bežné metre.")
            m.riadok(8, "dRura_1000mm", "flexibilná vložka – bežný meter", "1")
            m.daj(8, st, kod)
            m.riadok(7, "dRura_500mm", "rúra 500 mm", "1")
            m.daj(7, st, self.rura(dn, d, 500, "rura500", "Pevná rúra 500 mm"))
            m.riadok(6, "dRura_250mm", "rúra 250 mm (jednoplášť)", "1")
            m.daj(6, st, self.rura(dn, d, 250, "rura250", "Pevná rúra 250 mm"))
            if dn in ("130", "150", "180", "200"):
                m.riadok(9, "dRura_250mm", "rúra 250 mm TWINNA (dvojplášť)", "1")
                m.daj(9, st, self.pridaj(
                    f"Rúra TWINNA dvojplášťová 250 mm DN {d}/{d + 50}", dn,
                    self.cena_rury(d, 250) * 2.4, self.hmotnost_m(d) * 0.25 * 2.3,
                    "twinna250", "rura_2", "Rúra TWINNA 250 mm", skupina="Bežné metre",
                    a=250 - PRESAH["FLEXA"], spona="s",
                    popis="Dvojplášťová rúra na napojenie spotrebiča v obytnom priestore."))
        else:
            m.riadok(8, "dRura_1000mm", "rúra 1000 mm", "1")
            m.daj(8, st, self.rura(dn, d, 1000, "rura1000"))
            m.riadok(7, "dRura_500mm", "rúra 500 mm", "1")
            m.daj(7, st, self.rura(dn, d, 500, "rura500"))
            m.riadok(6, "dRura_250mm", "rúra 250 mm", "1")
            m.daj(6, st, self.rura(dn, d, 250, "rura250"))
        if not self.plny_sortiment(d):
            return
        m.riadok(10, "drr1", "rúra s revíznym otvorom", "0")
        m.daj(10, st, self.rura(dn, d, 250, "rura_revizia", "Rúra 250 mm s revíznym otvorom",
                                extra=14, skupina="Rúry so špeciálnou úpravou"))
        m.riadok(11, "drr2", "rúra s meracím otvorom", "0")
        m.daj(11, st, self.rura(dn, d, 500, "rura_meranie", "Rúra 500 mm s meracím otvorom",
                                extra=9, skupina="Rúry so špeciálnou úpravou"))
        if self.system not in ("OVALA",):
            m.riadok(12, "drr3", "rúra s odvodom kondenzátu", "0")
            m.daj(12, st, self.rura(dn, d, 1000, "rura_kondenzat",
                                    "Rúra 1000 mm s odvodom kondenzátu", extra=21,
                                    skupina="Rúry so špeciálnou úpravou"))

    def zalozenie(self, dn, d, st):
        m = self.maska
        f = self.hmotnost_m(d)
        m.riadok(15, "d_miska1", "kondenzačná miska so spodným odtokom", "1")
        m.daj(15, st, self.diel(dn, d, "Kondenzačná miska so spodným odtokom", "miska",
                                "miska", 38 + 0.12 * d, f * 0.2, skupina="Založenie",
                                a=100, spona="o",
                                popis="Miska s nátrubkom 1/2\" na odvod kondenzátu."))
        m.riadok(16, "d_konzola", "stenová konzola pevná", "1")
        m.daj(16, st, self.diel(dn, d, "Stenová konzola pevná", "konzola", "konzola",
                                52 + 0.1 * d, 2.4 + d / 150, skupina="Založenie",
                                popis="Nosná doska so stenovým držiakom, vyloženie 50–150 mm."))
        m.riadok(17, "d_vynasaci_diel", "vynášací diel", "0")
        m.daj(17, st, self.diel(dn, d, "Vynášací diel 250 mm", "vynasaci", "vynasaci",
                                74 + 0.22 * d, f * 0.35 + 1.5, skupina="Založenie",
                                a=250 - PRESAH[self.system], spona="s",
                                popis="Rúra s privarenou nosnou doskou, každý diel "
                                      "potrebuje vlastnú konzolu."))
        if self.trojplast:
            m.riadok(20, "d_konzola2 / d_predlz3", "stenová konzola posuvná", "0")
            m.daj(20, st, self.diel(dn, d, "Stenová konzola posuvná 250–400 mm",
                                    "konzola_posuvna", "konzola", 78 + 0.1 * d,
                                    4.1 + d / 150, skupina="Založenie",
                                    popis="Konzola s predĺženým vyložením na obídenie "
                                          "odkvapu."))
            m.riadok(102, "d_jimkaventa", "základová doska s odtokom", "0")
            m.daj(102, st, self.diel(dn, d, "Základová doska s odtokom kondenzátu",
                                     "zakladova_doska", "doska", 64 + 0.1 * d,
                                     3.2 + d / 120, skupina="Založenie"))
            m.riadok(107, "d_miska_2", "kondenzačná miska s bočným odtokom", "0")
            m.daj(107, st, self.diel(dn, d, "Kondenzačná miska s bočným odtokom",
                                     "miska_bocna", "miska", 44 + 0.12 * d, f * 0.22,
                                     skupina="Založenie", a=100, spona="o"))
        else:
            m.riadok(21, "d_miska_2", "kondenzačná miska s bočným odtokom", "0")
            m.daj(21, st, self.diel(dn, d, "Kondenzačná miska s bočným odtokom",
                                    "miska_bocna", "miska", 40 + 0.12 * d, f * 0.22,
                                    skupina="Založenie", a=100, spona="o"))
            m.riadok(22, "d_konzola2", "montážna lišta", "0")
            m.daj(22, st, self.diel(dn, d, "Montážna nosná lišta", "lista", "konzola",
                                    31 + 0.05 * d, 1.6, skupina="Založenie",
                                    popis="Lišta na uloženie vložky na hranu komínového "
                                          "telesa."))

    def napojenie(self, dn, d, st):
        m = self.maska
        s = self.system
        f = self.hmotnost_m(d)
        m.riadok(18, "d_napo90", "T-kus 87° (napojenie)", "1")
        m.daj(18, st, self.diel(dn, d, "T-kus 87°", "tkus90", "tkus90", 62 + 0.3 * d,
                                f * 0.55, skupina="Napojenie",
                                a=300 - PRESAH[s], spona="s",
                                popis="Odbočka 87° na napojenie dymovodu spotrebiča."))
        m.riadok(19, "d_napo45", "T-kus 45° (napojenie)", "0")
        m.daj(19, st, self.diel(dn, d, "T-kus 45°", "tkus45", "tkus45", 71 + 0.32 * d,
                                f * 0.65, skupina="Napojenie",
                                a=400 - PRESAH[s], spona="s",
                                popis="Odbočka 45° na napojenie dymovodu spotrebiča."))
        m.riadok(24, "d_dvierkovy_diel", "revízny diel s dvierkami", "1")
        m.daj(24, st, self.diel(dn, d, "Revízny diel s dvierkami", "revizia", "revizia",
                                69 + 0.3 * d, f * 0.5 + 0.6, skupina="Napojenie",
                                a=300 - PRESAH[s], spona="s",
                                popis="Rúra s tesnými čistiacimi dvierkami."))
        m.riadok(25, "d_dvierka", "záslepka T-kusu s odvodom kondenzátu", "1")
        m.daj(25, st, self.diel(dn, d, "Záslepka T-kusu s odvodom kondenzátu", "zaslepka",
                                "zaslepka", 19 + 0.06 * d, 0.4 + d / 400,
                                skupina="Napojenie"))
        m.riadok(26, "D_dvierka_zadna_cast", "revízny T-kus so zadnými dvierkami", "0")
        m.daj(26, st, self.diel(dn, d, "Revízny T-kus so zadnými dvierkami", "revizia_zadna",
                                "revizia", 84 + 0.33 * d, f * 0.6 + 0.7,
                                skupina="Napojenie", a=300 - PRESAH[s], spona="s"))
        if s in ("MONA", "FLEXA"):
            # The extension-length box picks one of rows 27-30.
            nazvy = {27: 200, 28: 300, 29: 500, 30: 1000}
            for r, mm in nazvy.items():
                m.riadok(r, "d_prechod_jednoplast1" + (" / d_prechod_jednoplast2" if r == 28
                                                        else ""),
                         f"napojovacia rúra {mm} mm", "0")
                m.daj(r, st, self.pridaj(
                    f"Napojovacia rúra {mm} mm {self.meno()} DN {d}", dn,
                    self.cena_rury(d, mm) * 0.9, self.hmotnost_m(d) * mm / 1000,
                    f"napojovacia{mm}", "rura_vodorovna", f"Napojovacia rúra {mm} mm",
                    skupina="Napojenie",
                    popis="Vodorovná rúra medzi spotrebičom a T-kusom."))
        elif self.trojplast:
            m.riadok(27, "d_prechod_jednoplast1", "prechod na jednoplášť (87°)", "1")
            m.daj(27, st, self.diel(dn, d, "Prechod na jednoplášťový dymovod 87°",
                                    "prechod90", "prechod", 48 + 0.15 * d, 1.1 + d / 200,
                                    skupina="Napojenie"))
            m.riadok(28, "d_prechod_jednoplast2", "prechod na jednoplášť (45°)", "0")
            m.daj(28, st, self.diel(dn, d, "Prechod na jednoplášťový dymovod 45°",
                                    "prechod45", "prechod", 51 + 0.15 * d, 1.2 + d / 200,
                                    skupina="Napojenie"))
        else:
            m.riadok(27, "d_prechod_jednoplast1", "napojovacia rúra 250 mm", "0")
            m.daj(27, st, self.pridaj(
                f"Napojovacia rúra 250 mm {self.meno()} DN {dn}", dn,
                self.cena_rury(d, 250), self.hmotnost_m(d) / 4, "napojovacia250",
                "rura_vodorovna", "Napojovacia rúra 250 mm", skupina="Napojenie"))
            m.riadok(28, "d_prechod_jednoplast2", "napojovacia rúra 500 mm", "0")
            m.daj(28, st, self.pridaj(
                f"Napojovacia rúra 500 mm {self.meno()} DN {dn}", dn,
                self.cena_rury(d, 500), self.hmotnost_m(d) / 2, "napojovacia500",
                "rura_vodorovna", "Napojovacia rúra 500 mm", skupina="Napojenie"))
        if not self.trojplast:
            m.riadok(20, "d_predlz3", "predĺženie T-kusu 150 mm", "0")
            m.daj(20, st, self.diel(dn, d, "Predĺženie odbočky T-kusu 150 mm",
                                    "predlzenie", "rura_vodorovna", 24 + 0.08 * d,
                                    f * 0.15, skupina="Napojenie"))

    def ukotvenie(self, dn, d, st):
        m = self.maska
        s = self.system
        m.riadok(35, "d_spona90", "spona 90 mm", "1")
        m.daj(35, st, self.diel(dn, d, "Spona 90 mm", "spona90", "spona", 6.5 + 0.035 * d,
                                0.2 + d / 1500, skupina="Spony a ukotvenie",
                                popis="Upínacia spona spoja rúr so skrutkou M6."))
        m.riadok(37, "d_spona50", "spona 50 mm", "0")
        m.daj(37, st, self.diel(dn, d, "Spona 50 mm", "spona50", "spona", 4.9 + 0.03 * d,
                                0.12 + d / 2000, skupina="Spony a ukotvenie",
                                popis="Úzka spona pre spoje pri založení a ústí."))
        if self.plny_sortiment(d) or s == "GASA":
            m.riadok(40, "d_spona74", "spona 74 mm s tesnením", "0")
            m.daj(40, st, self.diel(dn, d, "Spona 74 mm s tesnením", "spona74", "spona",
                                    8.2 + 0.04 * d, 0.18 + d / 1600,
                                    skupina="Spony a ukotvenie",
                                    popis="Spona s tesnením pre pretlakovú prevádzku."))
        if self.plny_sortiment(d):
            m.riadok(39, "d_spona250", "kotviaca spona so závitovou tyčou", "0")
            m.daj(39, st, self.diel(dn, d, "Kotviaca spona so závitovou tyčou 250 mm",
                                    "spona250", "spona_tyc", 14 + 0.05 * d, 0.45 + d / 1200,
                                    skupina="Spony a ukotvenie"))
        m.riadok(43, "d_objimka_kotviaca", "kotviaca objímka", "1")
        m.daj(43, st, self.diel(dn, d, "Kotviaca objímka", "objimka_kotviaca", "objimka",
                                17 + 0.07 * d, 0.6 + d / 900, skupina="Spony a ukotvenie",
                                popis="Pevná objímka pod ústím komína."))
        m.riadok(41, "d_objimka_prestavitelna", "objímka nastaviteľná 50–150 mm", "1")
        m.daj(41, st, self.diel(dn, d, "Objímka nastaviteľná 50–150 mm", "objimka_n1",
                                "objimka", 21 + 0.08 * d, 0.9 + d / 800,
                                skupina="Spony a ukotvenie"))
        m.riadok(52, "d_objimka_prestavitelna2", "objímka nastaviteľná 150–300 mm", "0")
        m.daj(52, st, self.diel(dn, d, "Objímka nastaviteľná 150–300 mm", "objimka_n2",
                                "objimka", 27 + 0.08 * d, 1.3 + d / 800,
                                skupina="Spony a ukotvenie"))
        m.riadok(80, "A", "odporúčaný rozostup objímok (m)")
        m.daj(80, st, ROZOSTUP_OBJIMIEK[s])
        if self.trojplast:
            m.riadok(83, "dimenz_D", "vzdialenosť vynášacích dielov D (m)")
            m.daj(83, st, "4" if d <= 200 else ("3" if d <= 350 else "2,5"))

    def prestupy(self, dn, d, st):
        m = self.maska
        sklony = [(45, "d_prestup20", "0–20°", ""), (46, "d_prestup35", "20–35°", ""),
                  (47, "d_prestup50", "35–50°", ""), (48, "d_prestup20o", "0–20°", "olovený"),
                  (49, "d_prestup35o", "20–35°", "olovený"),
                  (50, "d_prestup50o", "35–50°", "olovený")]
        for r, ovl, sklon, druh in sklony:
            m.riadok(r, ovl, f"strešný prestup {sklon} {druh}".strip(),
                     "1" if r == 46 else "0")
            nazov = f"Strešný prestup {sklon}" + (" s oloveným lemom" if druh else "")
            subor = f"prestup{sklon[-3:-1]}{'o' if druh else ''}"
            # One flashing fits a range of jacket diameters.
            vonkajsi = d + (PLAST_TRIA if self.trojplast else 0)
            od, do = next((a, b) for a, b in ((0, 230), (230, 330), (330, 450), (450, 700))
                          if a < vonkajsi <= b)
            rozsah_text = f"pre priemer {od}–{do} mm" if od else f"pre priemer do {do} mm"
            m.daj(r, st, self.kat.zdielany(
                (self.system, "prestup", r, od),
                lambda: self.pridaj(
                    f"{nazov} {self.meno()} {rozsah_text}", "", (58 if not druh else 96)
                    * self.cenovy_faktor() * (1 + od / 500), 2.2 + od / 150, subor, "prestup",
                    nazov, skupina="Prestup strechou",
                    popis="Hliníková manžeta s pružnou podložkou, protidažďová manžeta sa "
                          "objednáva zvlášť." if not druh else
                          "Olovený lem na prispôsobenie krytine, vhodný pre pálenú škridlu.")))

    def ukoncenie(self, dn, d, st):
        m = self.maska
        m.riadok(55, "d_Meidinger", "Meidingerova stríška", "0")
        m.daj(55, st, self.diel(dn, d, "Meidingerova stríška", "meidinger", "meidinger",
                                44 + 0.2 * d, 0.9 + d / 250, skupina="Ústie komína",
                                spona="o"))
        m.riadok(56, "d_Meidinger2", "stríška s lapačom iskier", "0")
        m.daj(56, st, self.diel(dn, d, "Stríška s lapačom iskier", "strieska_lapac",
                                "meidinger", 58 + 0.24 * d, 1.2 + d / 220,
                                skupina="Ústie komína", spona="o"))
        m.riadok(57, "d_kominove_ustie", "ústie komína", "1")
        if self.system in ("MONA", "FLEXA", "OVALA"):
            ustie = self.diel(dn, d, "Krycia doska komína s ústím", "krycia_doska", "doska",
                              72 + 0.18 * d, 4.5 + d / 80, skupina="Ústie komína",
                              popis="Nerezová doska na korunu komína s kónickým ústím.")
        else:
            ustie = self.diel(dn, d, "Ústie kónické", "ustie", "ustie", 39 + 0.17 * d,
                              0.8 + d / 300, skupina="Ústie komína",
                              a=150, spona="s")
        m.daj(57, st, ustie)
        m.riadok(58, "d_protidazdova_manzeta", "protidažďová manžeta", "1")
        m.daj(58, st, self.diel(dn, d, "Protidažďová manžeta", "manzeta", "manzeta",
                                19 + 0.09 * d, 0.4 + d / 600, skupina="Ústie komína"))

    def kolena(self, dn, d, st):
        m = self.maska
        f = self.hmotnost_m(d)
        kolena = [(60, "d_koleno90", "Koleno 87°", "koleno87", 0, "1"),
                  (61, "d_koleno45", "Koleno 45°", "koleno45", 180, "0"),
                  (62, "d_koleno30", "Koleno 30°", "koleno30", 200, "0"),
                  (63, "d_koleno90sko", "Koleno 87° s revíznym otvorom", "koleno87r", 0, "0"),
                  (64, "d_koleno90n", "Koleno 87° s nosnou pätkou", "koleno87n", 0, "0"),
                  (65, "d_koleno30n", "Koleno 15°", "koleno15", 220, "0")]
        for r, ovl, nazov, druh, a, pr in kolena:
            if r >= 63 and not self.plny_sortiment(d):
                continue
            m.riadok(r, ovl, nazov.lower(), pr)
            tvar = "koleno" if "87" in nazov else "koleno_mierne"
            m.daj(r, st, self.diel(dn, d, nazov, druh, tvar,
                                   (46 if "87" in nazov else 41) + 0.25 * d
                                   + (18 if "revíz" in nazov or "pätk" in nazov else 0),
                                   f * 0.4, skupina="Kolená", a=a, spona="s"))

    def prislusenstvo(self, dn, d, st):
        m = self.maska
        s = self.system
        m.riadok(67, "d_rura_nastavitelna", "rúra nastaviteľná", "0")
        m.daj(67, st, self.rura(dn, d, 500, "rura_nastavitelna",
                                "Rúra nastaviteľná 300–500 mm", extra=16,
                                skupina="Príslušenstvo"))
        m.riadok(68, "d_rura1000meranie", "rúra 1000 mm s meraním", "0")
        m.daj(68, st, self.rura(dn, d, 1000, "rura1000_meranie",
                                "Rúra 1000 mm s meracím otvorom a teplomerom", extra=34,
                                skupina="Príslušenstvo"))
        if self.trojplast:
            m.riadok(70, "d_uzaver_izo1", "horný uzáver izolácie", "1")
            m.daj(70, st, self.diel(dn, d, "Horný uzáver izolácie", "uzaver_horny",
                                    "uzaver", 17 + 0.07 * d, 0.5 + d / 500,
                                    skupina="Príslušenstvo"))
            m.riadok(71, "d_uzaver_izo2", "spodný uzáver izolácie", "0")
            m.daj(71, st, self.diel(dn, d, "Spodný uzáver izolácie", "uzaver_spodny",
                                    "uzaver", 16 + 0.07 * d, 0.5 + d / 500,
                                    skupina="Príslušenstvo"))
        else:
            m.riadok(70, "d_uzaver_izo1", "vetracia mriežka komína", "0")
            m.daj(70, st, self.spolocny("mriezka", "Vetracia mriežka 150×150", "mriezka",
                                        "mriezka", 12.4, 0.4, "Príslušenstvo"))
            m.riadok(71, "d_uzaver_izo2", "kontrolný otvor s uzáverom", "0")
            m.daj(71, st, self.spolocny("kontrolny", "Kontrolný otvor s uzáverom",
                                        "kontrolny_otvor", "dvierka", 34.9, 1.8,
                                        "Príslušenstvo"))
        if not self.plny_sortiment(d):
            return
        m.riadok(72, "d_prisl1", "dekoratívny kryt spony", "0")
        m.daj(72, st, self.diel(dn, d, "Dekoratívny kryt spony", "kryt_spony", "spona",
                                8 + 0.03 * d, 0.15, skupina="Príslušenstvo"))
        m.riadok(73, "d_prisl2", "lapač iskier", "0")
        m.daj(73, st, self.diel(dn, d, "Lapač iskier", "lapac", "mriezka_kruh",
                                28 + 0.1 * d, 0.6 + d / 500, skupina="Príslušenstvo"))
        m.riadok(74, "d_prisl3", "ochranná sieť proti vtákom", "0")
        m.daj(74, st, self.diel(dn, d, "Ochranná sieť proti vtákom", "siet", "mriezka_kruh",
                                16 + 0.06 * d, 0.3 + d / 800, skupina="Príslušenstvo"))
        m.riadok(75, "d_prisl4", "strešná lávka", "0")
        m.daj(75, st, self.spolocny("lavka", "Strešná lávka 800 mm", "lavka", "lavka",
                                    89.0, 6.8, "Príslušenstvo"))
        m.riadok(76, "d_prisl5", "silikónový tmel 300 °C", "0")
        m.daj(76, st, self.spolocny("tmel", "Silikónový tmel 300 °C, 310 ml", "tmel",
                                    "kartusa", 11.9, 0.42, "Príslušenstvo"))
        m.riadok(77, "d_prisl6 / d_prisl7", "štítok komína", "0")
        m.daj(77, st, self.spolocny("stitok", "Štítok komína s údajmi o systéme", "stitok",
                                    "stitok", 4.5, 0.05, "Príslušenstvo"))
        m.riadok(78, "d_prisl8", "regulátor ťahu", "0")
        m.daj(78, st, self.diel(dn, d, "Regulátor ťahu", "regulator", "regulator",
                                52 + 0.15 * d, 0.9 + d / 400, skupina="Príslušenstvo"))
        m.riadok(95, "dPrisl9 / d_red4", "adaptér na kotol", "0")
        m.daj(95, st, self.diel(dn, d, "Adaptér na hrdlo kotla", "adapter_kotol", "adapter",
                                26 + 0.1 * d, 0.5 + d / 500, skupina="Príslušenstvo",
                                a=100, spona="s"))
        m.riadok(96, "dPrisl10 / d_red5", "prechod na flexibilnú vložku", "0")
        m.daj(96, st, self.diel(dn, d, "Prechod na flexibilnú vložku", "prechod_flex",
                                "adapter", 31 + 0.1 * d, 0.6 + d / 500,
                                skupina="Príslušenstvo", a=120, spona="s"))
        m.riadok(97, "dPrisl11 / d_red6", "nástenná doska T-kusu", "0")
        m.daj(97, st, self.diel(dn, d, "Nástenná krycia ružica", "ruzica", "ruzica",
                                14 + 0.05 * d, 0.3 + d / 900, skupina="Príslušenstvo"))

    def redukcie(self, dn, d, st):
        m = self.maska
        s = self.system
        if self.trojplast:
            velkosti = [int(x) for x, _ in STLPCE["TRIA"]]
            i = velkosti.index(d)
            cielove = []
            if i > 0:
                cielove.append((92, "d_red1", velkosti[i - 1], "I"))
            if i + 1 < len(velkosti):
                cielove.append((93, "d_red2", velkosti[i + 1], "I"))
            if i > 0:
                cielove.append((94, "d_red3", velkosti[i - 1], "II"))
            for r, ovl, t, typ in cielove:
                m.riadok(r, ovl, "redukcia", "1" if r == 92 else "0")
                m.daj(r, st, f"RDD{d}/{d + PLAST_TRIA}/{t}/{t + PLAST_TRIA} - {typ}")
        elif s in ("MONA", "FLEXA"):
            velkosti = [int(x) for x, _ in STLPCE["MONA"]]
            i = velkosti.index(d)
            cielove = []
            if i > 0:
                cielove.append((92, "d_red1", velkosti[i - 1], "I"))
            if i + 1 < len(velkosti):
                cielove.append((93, "d_red2", velkosti[i + 1], "I"))
            if i > 0:
                cielove.append((94, "d_red3", velkosti[i - 1], "II"))
            for r, ovl, t, typ in cielove:
                m.riadok(r, ovl, "redukcia", "1" if r == 92 else "0")
                m.daj(r, st, f"RD{d}/{t} - {typ}")
        else:
            m.riadok(92, "d_red1", "redukcia na menší prieduch", "0")
            m.daj(92, st, self.diel(dn, d, "Redukcia na hrdlo spotrebiča", "redukcia",
                                    "redukcia", 29 + 0.12 * d, 0.5 + d / 500,
                                    skupina="Redukcie", a=150, spona="s"))
            if s == "OVALA":
                m.riadok(93, "d_red2", "prechod oválny / kruhový", "0")
                m.daj(93, st, self.diel(dn, d, "Prechod oválny / kruhový", "prechod_oval",
                                        "redukcia", 48 + 0.15 * d, 0.7 + d / 400,
                                        skupina="Redukcie", a=200, spona="s"))
        m.riadok(98, "d_red7", "prechod na iný systém", "0")
        m.daj(98, st, self.diel(dn, d, "Prechodový kus na iný systém", "prechod_system",
                                "adapter", 36 + 0.12 * d, 0.6 + d / 450,
                                skupina="Redukcie", a=120, spona="s"))

    def prislusenstvo_flexa(self, dn, d, st):
        m = self.maska
        m.riadok(107, "d_prisl_flexa_1", "spojka flexibilnej vložky", "1")
        m.daj(107, st, self.diel(dn, d, "Spojka flexibilnej vložky", "spojka", "spojka",
                                 18 + 0.08 * d, 0.3 + d / 700,
                                 skupina="Príslušenstvo FLEXA"))
        m.riadok(108, "d_prisl_flexa_2", "adaptér flexibilná / pevná rúra", "1")
        m.daj(108, st, self.diel(dn, d, "Adaptér flexibilná / pevná rúra", "adapter_flex",
                                 "adapter", 22 + 0.09 * d, 0.35 + d / 700,
                                 skupina="Príslušenstvo FLEXA", a=100))
        for r, mm, pr in ((109, 150, "1"), (110, 250, None), (111, 500, None)):
            m.riadok(r, "d_prisl_flexa_3", f"ukončovací kus {mm} mm", pr)
            m.daj(r, st, self.diel(dn, d, f"Ukončovací kus vložky {mm} mm",
                                   f"ukoncovaci{mm}", "rura", 20 + 0.07 * d + mm / 25,
                                   self.hmotnost_m(d) * mm / 1000, skupina="Príslušenstvo FLEXA",
                                   a=mm - PRESAH["FLEXA"]))
        m.riadok(112, "d_prisl_flexa_6", "dištančná objímka vložky", "0")
        m.daj(112, st, self.diel(dn, d, "Dištančná objímka vložky", "distancna",
                                 "objimka", 9 + 0.04 * d, 0.25, skupina="Príslušenstvo FLEXA"))
        m.riadok(113, "d_prisl_flexa_7", "montážna sada na zaťahovanie", "0")
        m.daj(113, st, self.kat.zdielany(
            ("FLEXA", "sada"),
            lambda: self.pridaj("Montážna sada na zaťahovanie vložky FLEXA", "", 46.0, 2.1,
                                "sada", "sada", "Montážna sada",
                                skupina="Príslušenstvo FLEXA")))


def redukcie_katalog(kat):
    """Reduction elements the reduction choosers can compose.

    TRIA family: "RDD" + from + "/" + to + " - " + type with 7-character sizes
    (flue/jacket). MONA/FLEXA: "RD" + from + "/" + to + " - " + type. Reductions
    are made between sizes at most two steps apart; the choosers of the TRIA
    family fall back to a reduction from (or to) the larger size for the rest."""
    tria = [int(x) for x, _ in STLPCE["TRIA"]]
    for i, d in enumerate(tria):
        for j, t in enumerate(tria):
            if i == j or abs(i - j) > 2:
                continue
            for typ, druh in TYPY_RDD.items():
                if abs(i - j) == 2 and typ != "I":
                    continue
                vacsi = max(d, t)
                cena = (34 + 0.5 * vacsi) * (1.15 if typ == "II" else 1.0)
                smer = "Redukcia" if t < d else "Rozšírenie"
                kat.pridaj("TRIA", f"{smer} TRIA {druh} DN {d}/{d + PLAST_TRIA} na "
                                   f"DN {t}/{t + PLAST_TRIA}",
                           kod=f"RDD{d}/{d + PLAST_TRIA}/{t}/{t + PLAST_TRIA} - {typ}",
                           skupina="Redukcie", dn1=str(d), dn2=str(t),
                           kg=round(0.0124 * (2 * vacsi + 100) * 0.3 + 0.4, 2), cena=cena,
                           obr=kat.obrazok("tria_redukcia.jpg", "redukcia_3",
                                           "Redukcia TRIA", "TRIA", "nerez"),
                           a=250, spona="s", info1="T600 N1 D3 G50",
                           material="1.4404 / 1.4301",
                           popis=f"Trojplášťová redukcia typu {typ} ({druh}).")
    mona = [int(x) for x, _ in STLPCE["MONA"]]
    r_set = {int(x) for x in MONA_RED_R}
    s_set = {int(x) for x in MONA_RED_S}
    for i, d in enumerate(mona):
        for j, t in enumerate(mona):
            if i == j or abs(i - j) > 2:
                continue
            if t not in r_set and t not in s_set:
                continue
            # Pressed reductions come in every type for the next size, the two
            # plain types one size further; segmented ones are welded.
            typy = ["I", "II", "III", "IV"] if abs(i - j) == 1 else ["I"]
            for typ in typy:
                vacsi = max(d, t)
                lisovana = t in r_set and vacsi <= 200
                cena = (16 + 0.2 * vacsi) * (1.0 if lisovana else 1.45) * \
                       {"I": 1.0, "II": 1.1, "III": 1.35, "IV": 1.3}[typ]
                smer = "Redukcia" if t < d else "Rozšírenie"
                kat.pridaj("MONA", f"{smer} MONA {TYPY_RD[typ]} DN {d} na DN {t}"
                                   + (" lisovaná" if lisovana else " segmentová"),
                           kod=f"RD{d}/{t} - {typ}", skupina="Redukcie", dn1=str(d),
                           dn2=str(t), kg=round(0.0124 * vacsi * 0.35 + 0.2, 2), cena=cena,
                           obr=kat.obrazok("mona_redukcia.jpg", "redukcia", "Redukcia MONA",
                                           "MONA", "nerez"),
                           a=200, spona="s", info1="T600 N1 W3 G", material="1.4404",
                           popis=f"Jednoplášťová redukcia typu {typ} ({TYPY_RD[typ]}).")


# FLEXA's own parts: the liner by the metre, the double-wall pipe, its accessories
# and the clamp spacing. Its rigid fittings are MONA's.
VLASTNE_FLEXA = {3, 4, 5, 8, 9, 80} | set(range(107, 114))


def postav_vsetky(kat):
    masky = {}
    redukcie_katalog(kat)
    for s in STLPCE:
        masky[s] = NerezSystem(kat, s).postav()
    mona, flexa = masky["MONA"], masky["FLEXA"]
    stlpec_mona = dict(STLPCE["MONA"])
    for dn, st in STLPCE["FLEXA"]:
        for (r, s2) in list(flexa.bunky):
            if s2 == st and r not in VLASTNE_FLEXA:
                kod = mona.kod(r, stlpec_mona[dn])
                if not kod:
                    raise ValueError(f"MONA nemá riadok {r} pre DN {dn}")
                flexa.bunky[(r, st)] = kod
    pouzite = {kod for m in masky.values() for kod in m.bunky.values()}
    kat.odstran(lambda p: p.system == "FLEXA" and p.kod not in pouzite)
    return masky


def zoznam_tria_red():
    return [f"{d}/{int(d) + PLAST_TRIA}" for d, _ in STLPCE["TRIA"]]
