"""Ceramic ("KERAMIKA") systems: catalogue elements and masks.

Flue elements carry their DN in both DN columns and their length along the flue
in both length columns A and B: the two-flue length adjustment then keeps A where
the element's DN is the first flue's and B where it is the second flue's, so one
element serves either flue. Shell blocks carry their height in column C only.
"""

from maska import Maska

STLPCE = {
    "OMNA": [("140", 9), ("160", 10), ("180", 11), ("200", 12), ("250", 13), ("300", 14),
             ("140140", 18), ("160160", 19), ("180180", 20), ("200200", 21),
             ("140160", 22), ("140180", 23), ("140200", 24), ("160180", 25),
             ("160200", 26), ("180200", 27)],
    "OMNA NOBILA": [("160", 10), ("180", 11), ("200", 12), ("160/180", 15),
                    ("160/200", 16), ("180/200", 17), ("200/200", 18)],
    "NOBILA STEEL": [("160", 10), ("180", 11), ("200", 12), ("160180", 15),
                     ("160200", 16), ("180200", 17), ("200200", 18)],
    "PYRA": [("160", 9), ("180", 10), ("200", 11)],
    "PYRA STEEL": [("160", 9), ("180", 10), ("200", 11)],
    "KERAMA": [("120/120", 8), ("140/140", 9), ("160/160", 10), ("180/180", 11),
               ("200/200", 12), ("250/250", 13), ("120/120-160/160", 18),
               ("140/140-160/160", 19), ("120/120-180/180", 20),
               ("140/140-180/180", 21)],
    "VENTA": [("100", 8), ("140", 9), ("200", 12), ("250", 13)],
    "OMNA-VENTA": [("140100", 17), ("140140", 18), ("140200", 24), ("160100", 12),
                   ("160140", 13), ("160200", 26), ("180100", 14), ("180140", 15),
                   ("180200", 27), ("200100", 19), ("200140", 20), ("200200", 21)],
}

POPISY = {
    "OMNA": "Univerzálny keramický komín s izolovanou keramickou vložkou v tvárnici "
            "z ľahčeného betónu, pre všetky druhy palív, T400 N1 D3 G50.",
    "OMNA NOBILA": "Keramický komín s tvárnicou výšky 250 mm a pohľadovým povrchom, "
                   "rýchla montáž, T400 N1 D3 G50.",
    "NOBILA STEEL": "Komín s nerezovou vložkou v betónovej tvárnici výšky 250 mm, pre "
                    "plynové a kondenzačné kotly aj krby, T600 N1 W3 G50.",
    "PYRA": "Keramický komín so zosilnenou vložkou pre kotly na tuhé palivá a "
            "splyňovacie kotly, T600 N1 D3 G50.",
    "PYRA STEEL": "Komín s nerezovou vložkou v tvárnici PYRA pre kotly na tuhé "
                  "palivá s vysokou teplotou spalín, T600 N1 W3 G50.",
    "KERAMA": "Keramický komín z tvárníc výšky 330 mm s keramickou vložkou, "
              "jednoprieduchový aj dvojprieduchový, T400 N1 D3 G50.",
    "VENTA": "Keramický systém na odvod spalín od viacerých spotrebičov s uzavretou "
             "spaľovacou komorou, T200 P1 W2 O.",
    "OMNA-VENTA": "Kombinovaný komín: prieduch OMNA pre tuhé palivá a prieduch VENTA "
                  "pre plynový kotol v jednej tvárnici.",
}

ROZSAH = {"OMNA": 40000, "OMNA NOBILA": 41000, "NOBILA STEEL": 42000, "PYRA": 43000,
          "PYRA STEEL": 44000, "KERAMA": 45000, "VENTA": 46000, "OMNA-VENTA": 47000,
          "spol": 48000}

SKRATKA = {"OMNA": "omna", "OMNA NOBILA": "nobila", "NOBILA STEEL": "nsteel",
           "PYRA": "pyra", "PYRA STEEL": "psteel", "KERAMA": "kerama", "VENTA": "venta",
           "OMNA-VENTA": "kombi"}

VYSKA_TVARNICE = {"OMNA": 330, "OMNA NOBILA": 250, "NOBILA STEEL": 250, "PYRA": 330,
                  "PYRA STEEL": 330, "KERAMA": 330, "VENTA": 330, "OMNA-VENTA": 330}

# Codes the calculation names: two-flue base pieces whose lengths it adjusts ...
SPOJOVACIE = {"OMNA_malý": "12655", "OMNA_veľký": "21631", "OMNA NOBILA": "15174",
              "KERAMA": "14904", "NOBILA STEEL": "15175", "OMNA-VENTA": "21461"}
# ... the VENTA flue elements that the combined system counts on the second flue ...
KOMBI = {("rura", 140): "12638", ("rura", 200): "12639", ("napo90", 140): "12640",
         ("napo90", 200): "12641", ("miska", 140): "12648", ("miska", 200): "15180",
         ("cistiaci", 140): "15178", ("cistiaci", 200): "15179"}
# ... and the PYRA STEEL 500 mm pipes per DN.
PYRA_STEEL_500 = {160: "10705", 180: "10708", 200: "10711"}


def rozloz(system, dn):
    """DN text -> (DN1, DN2) as the mask's rows 4 and 5 give them (DN2 0: one flue)."""
    if system == "KERAMA":
        casti = dn.split("-")
        d1 = int(casti[0].split("/")[0])
        d2 = int(casti[1].split("/")[0]) if len(casti) > 1 else 0
        return d1, d2
    if "/" in dn:
        a, b = dn.split("/")
        return int(a), int(b)
    if len(dn) == 6:
        return int(dn[:3]), int(dn[3:])
    return int(dn), 0


class KeramickySystem:
    def __init__(self, kat, system):
        self.kat = kat
        self.system = system
        self.sk = SKRATKA[system]
        self.maska = Maska(system, STLPCE[system])
        self.maska.popis_systemu = POPISY[system]
        self.h = VYSKA_TVARNICE[system]
        self.nerezova_vlozka = system in ("NOBILA STEEL", "PYRA STEEL")

    # --- elements -----------------------------------------------------------

    def obr(self, druh, tvar, titulok, system=None):
        # Ceramic lines share their pictures; the lines with a stainless liner have
        # their own.
        system = system or self.system
        if system in ("NOBILA STEEL", "PYRA STEEL"):
            return self.kat.obrazok(f"kst_{druh}.jpg", tvar, titulok, "nerezová vložka",
                                    "beton_nerez")
        return self.kat.obrazok(f"ker_{druh}.jpg", tvar, titulok, "keramický", "keramika")

    def trieda(self, system=None):
        return {"OMNA": "T400 N1 D3 G50", "OMNA NOBILA": "T400 N1 D3 G50",
                "NOBILA STEEL": "T600 N1 W3 G50", "PYRA": "T600 N1 D3 G50",
                "PYRA STEEL": "T600 N1 W3 G50", "KERAMA": "T400 N1 D3 G50",
                "VENTA": "T200 P1 W2 O", "OMNA-VENTA": "T400 N1 D3 G50"}[system or self.system]

    def prvok(self, kluc, vytvor):
        return self.kat.zdielany((self.system,) + tuple(kluc), vytvor)

    def novy(self, nazov, *, system=None, kod=None, d=0, d2=None, dlzka=0, vyska=0,
             d25=0, d26=0, kg, cena, druh, tvar, titulok, skupina, popis="",
             material=None, mj="ks", spona=""):
        system = system or self.system
        dn1 = str(d) if d else ""
        if d2 is None:
            dn2 = dn1 if dlzka else ""
        else:
            dn2 = str(d2) if d2 else ""
        if material is None:
            material = "nerez 1.4404" if self.nerezova_vlozka and dlzka else "keramika"
        return self.kat.pridaj(
            system, nazov, rozsah=None if kod else ROZSAH[system], kod=kod,
            skupina=skupina, dn1=dn1, dn2=dn2, kg=round(kg, 2), cena=cena,
            obr=self.obr(druh, tvar, titulok, system), a=dlzka, b=dlzka, c=vyska,
            d25=d25, d26=d26, popis=popis, info1=self.trieda(system), mj=mj,
            material=material, spona=spona)

    def meno_dn(self, d):
        return f"DN {d}"

    # Flue elements: one per DN, serving the first or the second flue.

    def rura(self, d):
        if self.system == "PYRA STEEL":
            return self.prvok(("rura", d), lambda: self.novy(
                f"Nerezová rúra 1000 mm PYRA STEEL DN {d}", d=d, dlzka=950,
                kg=0.0124 * d * 1.6, cena=46 + 0.31 * d, druh="rura_nerez", tvar="rura",
                titulok="Nerezová rúra 1000 mm", skupina="Bežné metre",
                popis="Účinná dĺžka 950 mm, hrúbka steny 1 mm."))
        if self.system == "VENTA":
            return self.venta("rura", d)
        return self.prvok(("rura", d), lambda: self.novy(
            f"Keramická vložka {self.system} 1000 mm DN {d}", d=d, dlzka=1000,
            kg=8.5 + 0.06 * d * (1.3 if self.system == "PYRA" else 1),
            cena=(12 + 0.12 * d) * (1.25 if self.system == "PYRA" else 1),
            druh="vlozka", tvar="vlozka", titulok="Keramická vložka 1000 mm",
            skupina="Bežné metre",
            popis="Izostaticky lisovaná keramická vložka s hrdlom, spoj kyselinovzdorným "
                  "tmelom."))

    def venta(self, druh, d):
        """VENTA's flue elements; the combined system uses them for its second flue."""
        kod = KOMBI.get((druh, d))
        nazvy = {"rura": (f"Keramická vložka VENTA 1000 mm DN {d}", 1000, 7.5 + 0.05 * d,
                          11 + 0.11 * d, "vlozka", "Keramická vložka 1000 mm", "Bežné metre"),
                 "napo90": (f"Odbočka VENTA 90° DN {d}", 330, 4.8 + 0.03 * d, 29 + 0.15 * d,
                            "napojenie90", "Odbočka 90°", "Napojenie"),
                 "napo45": (f"Odbočka VENTA 45° DN {d}", 330, 5.2 + 0.03 * d, 33 + 0.15 * d,
                            "napojenie45", "Odbočka 45°", "Napojenie"),
                 "miska": (f"Kondenzačná miska VENTA DN {d}", 100, 2.1, 9 + 0.04 * d,
                           "miska", "Kondenzačná miska", "Založenie"),
                 "cistiaci": (f"Čistiaci kus VENTA DN {d}", 330, 5.1 + 0.03 * d,
                              26 + 0.14 * d, "cistiaci", "Čistiaci kus", "Napojenie")}
        nazov, dl, kg, cena, obr, titulok, skupina = nazvy[druh]
        tvar = {"rura": "vlozka", "napo90": "tvarovka90", "napo45": "tvarovka45",
                "miska": "miska", "cistiaci": "tvarovka_dvierka"}[druh]
        return self.kat.zdielany(("VENTA", druh, d), lambda: self.novy(
            nazov, system="VENTA", kod=kod, d=d, dlzka=dl, kg=kg, cena=cena, druh=obr,
            tvar=tvar, titulok=titulok, skupina=skupina))

    def napojenie(self, d, uhol):
        nerez = self.nerezova_vlozka
        dl = 300 if nerez else self.h
        return self.prvok(("napo", uhol, d), lambda: self.novy(
            (f"Nerezový T-kus {uhol}° {self.system} DN {d}" if nerez else
             f"Napojovacia tvarovka {uhol}° {self.system} DN {d}"), d=d, dlzka=dl,
            kg=(2.4 if nerez else 6.2) + 0.03 * d, cena=(30 + 0.16 * d) * (1.1 if uhol == 45 else 1),
            druh=f"napojenie{uhol}", tvar="tkus90" if nerez else f"tvarovka{uhol}",
            titulok=f"Napojenie {uhol}°", skupina="Napojenie",
            popis="Tvarovka s odbočkou na dymovod spotrebiča."))

    def izolacia_napojenia(self, d, uhol):
        return self.prvok(("izo_napo", uhol, d), lambda: self.novy(
            f"Izolácia napojenia {uhol}° {self.system} DN {d}", d=d, kg=0.6, cena=6.9 + 0.02 * d,
            druh="izolacia_napojenia", tvar="izolacia", titulok="Izolácia napojenia",
            skupina="Napojenie", material="minerálna vlna"))

    def cistiaci(self, d):
        if self.system == "VENTA":
            return self.venta("cistiaci", d)
        nerez = self.nerezova_vlozka
        return self.prvok(("cistiaci", d), lambda: self.novy(
            (f"Nerezový revízny diel {self.system} DN {d}" if nerez else
             f"Čistiaci kus {self.system} DN {d}"), d=d, dlzka=300 if nerez else self.h,
            kg=(2.1 if nerez else 5.6) + 0.03 * d, cena=27 + 0.15 * d,
            druh="cistiaci", tvar="revizia" if nerez else "tvarovka_dvierka",
            titulok="Čistiaci kus", skupina="Napojenie",
            popis="Tvarovka s otvorom na čistiace dvierka."))

    def miska(self, d):
        if self.system == "VENTA":
            return self.venta("miska", d)
        return self.prvok(("miska", d), lambda: self.novy(
            f"Kondenzačná miska {self.system} DN {d}", d=d, dlzka=100, kg=1.9 + 0.005 * d,
            cena=9.5 + 0.04 * d, druh="miska", tvar="miska", titulok="Kondenzačná miska",
            skupina="Založenie", popis="Miska s odtokom kondenzátu pod čistiacim kusom."))

    def dvierka(self, d, system=None):
        velke = d >= 200
        system = system or self.system
        return self.kat.zdielany((system, "dvierka", velke), lambda: self.novy(
            f"Komínové dvierka {system} {'200×300' if velke else '150×210'}", system=system,
            kg=4.2 if velke else 2.8, cena=34.5 if velke else 24.9, druh="dvierka",
            tvar="dvierka", titulok="Komínové dvierka", skupina="Napojenie",
            material="pozinkovaný plech", popis="Tesné dvierka s izoláciou a zámkom."))

    def manzeta(self, d):
        return self.prvok(("manzeta", d), lambda: self.novy(
            f"Protidažďová manžeta {self.system} DN {d}", d=d, kg=0.5, cena=16 + 0.05 * d,
            druh="manzeta", tvar="manzeta", titulok="Protidažďová manžeta",
            skupina="Ústie komína", material="nerez 1.4301"))

    def ustie(self, d, system=None):
        system = system or self.system
        return self.kat.zdielany((system, "ustie", d), lambda: self.novy(
            f"Ústie s nerezovým kónusom {system} DN {d}", system=system, d=d, kg=1.1,
            cena=38 + 0.12 * d, druh="ustie", tvar="ustie", titulok="Ústie s kónusom",
            skupina="Ústie komína", material="nerez 1.4301"))

    def izolacia(self, d):
        """The insulation counted per block (two pieces per 333 mm of flue)."""
        return self.prvok(("izolacia", d), lambda: self.novy(
            f"Izolačná doska {self.system} pre DN {d}", d=d, d2=0, d25=333, kg=0.35,
            cena=1.9 + 0.005 * d, druh="izolacia", tvar="izolacia",
            titulok="Izolačná doska", skupina="Bežné metre", material="minerálna vlna"))

    def vystuz(self, system=None):
        system = system or self.system
        return self.kat.zdielany((system, "vystuz"), lambda: self.novy(
            f"Oceľová výstuž {system} 1000 mm", system=system, d25=1000, d26=1000, kg=0.9,
            cena=2.6, druh="vystuz", tvar="vystuz", titulok="Výstuž 1000 mm",
            skupina="Bežné metre", material="ocel B500",
            popis="Výstuž do rohových otvorov tvárnice, jedna na bežný meter."))

    def predlzenie(self, d, mm):
        return self.prvok(("predl", mm, d), lambda: self.novy(
            f"Predĺženie napojenia {mm} mm {self.system} DN {d}", d=d, kg=0.0124 * d * mm / 800,
            cena=14 + 0.05 * d + mm / 40, druh=f"predlzenie{mm}", tvar="rura_vodorovna",
            titulok=f"Predĺženie {mm} mm", skupina="Napojenie", material="nerez 1.4404"))

    def tvarnica(self, d1, d2=0, sachta=False, typ=""):
        s = self.system
        if d2:
            nazov = (f"Kombinovaná tvárnica OMNA-VENTA DN {d1}/{d2}" if s == "OMNA-VENTA"
                     else f"Tvárnica {s} dvojprieduchová DN {d1}/{d2}")
            rozmer, kg, cena, tvar = "360×660", 44.0, 23.5, "tvarnica_dvoj"
        elif sachta:
            nazov = f"Tvárnica {s} s vetracou šachtou DN {d1}"
            rozmer, kg, cena, tvar = "360×520", 33.0, 16.9, "tvarnica_sachta"
        else:
            rozmer = "360×360" if d1 <= 200 else ("440×440" if d1 <= 250 else "500×500")
            nazov = f"Tvárnica {s} {typ or rozmer} DN {d1}".replace("  ", " ")
            kg = {"360×360": 24.0, "440×440": 32.0, "500×500": 38.0}[rozmer]
            cena = {"360×360": 11.9, "440×440": 17.5, "500×500": 22.0}[rozmer]
            tvar = "tvarnica"
        vyska = 240 if (s == "OMNA" and d1 == 300) else self.h
        if s in ("OMNA NOBILA", "NOBILA STEEL"):
            kg *= 0.8
            cena *= 1.12
        if s == "PYRA":
            kg *= 1.15
            cena *= 1.2
        return self.prvok(("tvarnica", d1, d2, sachta, typ), lambda: self.novy(
            nazov, d=d1, d2=d2, vyska=vyska, kg=kg, cena=cena,
            druh="tvarnica" + ("_dvoj" if d2 else "_sachta" if sachta else ""),
            tvar=tvar, titulok="Tvárnica", skupina="Bežné metre", material="ľahčený betón",
            popis=f"Tvárnica výšky {vyska} mm, vonkajší rozmer {rozmer} mm."))

    def spolocny(self, kluc, nazov, druh, tvar, kg, cena, skupina, popis="", mj="ks",
                 material=""):
        return self.prvok(("spol", kluc), lambda: self.novy(
            nazov, kg=kg, cena=cena, druh=druh, tvar=tvar,
            titulok=" ".join(nazov.replace(self.system, "").split()),
            skupina=skupina, popis=popis, mj=mj, material=material))

    # --- mask ---------------------------------------------------------------

    def postav(self):
        m = self.maska
        m.riadok(3, "SPC_nazov", "názov variantu")
        m.riadok(4, "SPC_DN1", "prieduch 1")
        m.riadok(5, "SPC_DN2", "prieduch 2")
        for dn, st in STLPCE[self.system]:
            d1, d2 = rozloz(self.system, dn)
            m.daj(3, st, self.system)
            m.daj(4, st, str(d1))
            if d2:
                m.daj(5, st, str(d2))
            if self.system == "KERAMA":
                self.kerama(dn, d1, d2, st)
            else:
                self.keramicky(dn, d1, d2, st)
        return m

    def rad(self, r, ovl, opis, pred, st, kod):
        self.maska.riadok(r, ovl, opis, pred)
        self.maska.daj(r, st, kod)

    def keramicky(self, dn, d1, d2, st):
        s = self.system
        m = self.maska
        rad = self.rad
        dva = d2 != 0
        rovnake = dva and d1 == d2
        druhy = d2 if dva else None
        kombi = s == "OMNA-VENTA"
        sachta = s in ("OMNA", "OMNA NOBILA", "NOBILA STEEL", "VENTA") and not dva

        # Running metres: shell blocks, flue pipes and the per-height elements.
        rad(6, "dRura_250mm / d_tvarXX", "tvárnica", "1", st, self.tvarnica(d1, d2))
        if sachta:
            rad(7, "dRura_250mm / d_tvarXX", "tvárnica s vetracou šachtou", "1", st,
                self.tvarnica(d1, sachta=True))
        if s == "NOBILA STEEL":
            self.nobila_steel(d1, d2, st)
        else:
            rad(15, "dRura_500mm", "vložka prieduchu 1", "1", st, self.rura(d1))
            if kombi:
                rad(16, "d_rura2", "vložka prieduchu 2 (VENTA)", "1", st, self.venta("rura", d2))
            elif dva and not rovnake:
                rad(16, "d_rura2", "vložka prieduchu 2", "1", st, self.rura(d2))
            if s in ("OMNA", "PYRA", "PYRA STEEL", "OMNA-VENTA"):
                rad(9, "dRura_1000mm", "izolačné dosky prieduchu 1", "1", st, self.izolacia(d1))
                if s == "OMNA" and dva and not rovnake:
                    rad(10, "d_izo2", "izolačné dosky prieduchu 2", "1", st, self.izolacia(d2))
                if kombi:
                    rad(10, "d_izo2", "výstuž prieduchu VENTA", "1", st, self.vystuz("VENTA"))
            elif s == "OMNA NOBILA":
                rad(9, "dRura_1000mm", "izolácia 1000 mm", "1", st, self.prvok(
                    ("izo1000", d1), lambda: self.novy(
                        f"Izolačná rohož OMNA NOBILA 1000 mm DN {d1}", d=d1, d2=0, d25=1000,
                        kg=1.4, cena=6.8 + 0.02 * d1, druh="izolacia_rohoz", tvar="izolacia",
                        titulok="Izolačná rohož", skupina="Bežné metre",
                        material="minerálna vlna")))
                if dva:
                    rad(10, "d_izo2", "izolácia prieduchu 2", "1", st, self.prvok(
                        ("izo1000_2", d2), lambda: self.novy(
                            f"Izolačná rohož OMNA NOBILA 1000 mm DN {d2}", d=d2, d2=0,
                            d26=1000, kg=1.4, cena=6.8 + 0.02 * d2, druh="izolacia_rohoz",
                            tvar="izolacia", titulok="Izolačná rohož", skupina="Bežné metre",
                            material="minerálna vlna")))
                else:
                    rad(10, "d_izo2", "výstuž 1000 mm", "1", st, self.vystuz())
            elif s == "VENTA":
                rad(9, "dRura_1000mm", "výstuž 1000 mm", "1", st, self.vystuz())
                # Bound instead of rows 9 and 10 while KERAMA's plain block type is
                # chosen; both boxes then count the same reinforcement.
                rad(8, "dRura_1000mm / d_izo2", "výstuž 1000 mm (tvárnica bez výstupkov)", "1",
                    st, self.vystuz())

        # Base.
        rad(25, "d_miska1", "kondenzačná miska", "1", st,
            SPOJOVACIE["NOBILA STEEL"] if s == "NOBILA STEEL" and dva
            else self.zakladova_doska(d1) if s == "NOBILA STEEL" else self.miska(d1))
        if dva and s != "NOBILA STEEL":
            rad(26, "d_miska_2", "kondenzačná miska prieduchu 2", "1", st,
                self.venta("miska", d2) if kombi else self.miska(d2))
        if s != "NOBILA STEEL":
            sifon = self.kat.zdielany(("KERAMIKA", "sifon"), lambda: self.kat.pridaj(
                "OMNA", "Sifón na odvod kondenzátu DN 40", rozsah=ROZSAH["spol"],
                skupina="Založenie", kg=0.3, cena=8.9, material="PP",
                obr=self.kat.obrazok("ker_sifon.jpg", "sifon", "Sifón", "KERAMIKA",
                                     "keramika")))
            rad(110, "d_sifon_DN1", "sifón prieduchu 1", "1", st, sifon)
            if dva:
                rad(111, "d_sifon_DN2", "sifón prieduchu 2", "1", st, sifon)
            if dva:
                spoj = (SPOJOVACIE["OMNA_malý" if max(d1, d2) <= 160 else "OMNA_veľký"]
                        if s == "OMNA" else SPOJOVACIE[s])
                rad(112, "d_sokel_DN1", "spoločný sokel", "1", st, spoj)
            else:
                rad(112, "d_sokel_DN1", "sokel", "1", st, self.prvok(
                    ("sokel", d1, sachta), lambda: self.novy(
                        f"Sokel {s} {'360×360' if d1 <= 200 else '440×440'} s vetracím otvorom",
                        d=d1, d2=0, kg=27.0, cena=16.5, druh="sokel", tvar="sokel",
                        titulok="Sokel", skupina="Založenie", material="betón C25/30",
                        popis="Základový diel s vetracím otvorom pod prvou tvárnicou.")))
        rad(13, "d_konzola", "nosná konzola", "0", st, self.spolocny(
            "konzola", f"Nosná konzola {s}", "konzola", "konzola", 14.0, 86.0, "Založenie",
            material="ocel pozinkovaná"))
        rad(14, "d_vynasaci_diel", "vynášacia doska", "0", st, self.spolocny(
            "vynasacia", f"Vynášacia doska {s}", "vynasacia_doska", "doska", 36.0, 49.0,
            "Založenie", material="železobetón"))
        rad(22, "d_jimkaventa", "jímka kondenzátu", "1" if s == "VENTA" else "0", st,
            self.spolocny("jimka", f"Jímka kondenzátu s vetraním {s}", "jimka", "jimka",
                          18.0, 29.0, "Založenie", material="betón C25/30"))

        # Connection.
        for r, uhol, prieduch in ((20, 90, 1), (18, 45, 1), (21, 90, 2), (19, 45, 2)):
            d = d1 if prieduch == 1 else d2
            if prieduch == 2 and not dva:
                continue
            if kombi and prieduch == 2:
                if uhol == 90:
                    rad(r, "d_napo90_2", "odbočka VENTA 90°", "1", st, self.venta("napo90", d))
                continue
            if s == "VENTA":
                rad(r, f"d_napo{uhol}", f"odbočka {uhol}°", "1" if uhol == 90 else "0", st,
                    self.venta(f"napo{uhol}", d))
                continue
            ovl = f"d_napo{uhol}" + ("_2" if prieduch == 2 else "")
            rad(r, ovl, f"napojenie {uhol}° prieduchu {prieduch}", "1" if uhol == 90 else "0",
                st, self.napojenie(d, uhol))
        for r, uhol, prieduch in ((57, 90, 1), (55, 45, 1), (58, 90, 2), (56, 45, 2)):
            if prieduch == 2 and not dva:
                continue
            if kombi and prieduch == 2 and uhol == 45:
                continue
            d = d1 if prieduch == 1 else d2
            ovl = f"d_izo_z{uhol}" + ("2" if prieduch == 2 else "")
            rad(r, ovl, f"izolácia napojenia {uhol}° prieduchu {prieduch}",
                "1" if uhol == 90 else "0", st, self.izolacia_napojenia(d, uhol))
        rad(23, "d_dvierkovy_diel", "čistiaci kus", "1", st, self.cistiaci(d1))
        rad(27, "d_dvierka", "komínové dvierka", "1", st, self.dvierka(d1))
        if dva:
            rad(24, "d_dvierkovy_diel2", "čistiaci kus prieduchu 2", "1", st,
                self.venta("cistiaci", d2) if kombi else self.cistiaci(d2))
            rad(28, "d_dvierka2", "komínové dvierka prieduchu 2", "1", st,
                self.dvierka(d2, "VENTA" if kombi else None))
        if sachta:
            rad(31, "d_dvierka3", "dvierka vetracej šachty", "0", st, self.spolocny(
                "dvierka_sachta", f"Dvierka vetracej šachty {s} 150×150", "dvierka_sachta",
                "dvierka", 1.6, 19.9, "Napojenie", material="pozinkovaný plech"))
        if s == "VENTA" or kombi:
            dv = d2 if kombi else d1
            rad(32, "dVentatesnenie", "tesnenie odbočky VENTA", "1", st, self.kat.zdielany(
                ("VENTA", "tesnenie", dv), lambda: self.novy(
                    f"Tesnenie odbočky VENTA DN {dv}", system="VENTA", d=dv, kg=0.05,
                    cena=4.9, druh="tesnenie", tvar="tesnenie", titulok="Tesnenie",
                    skupina="Napojenie", material="EPDM")))
            rad(33, "dVentaUzaver", "spodný uzáver VENTA", "1", st, self.kat.zdielany(
                ("VENTA", "uzaver", dv), lambda: self.novy(
                    f"Spodný uzáver VENTA s odvodom kondenzátu DN {dv}", system="VENTA",
                    d=dv, kg=0.7, cena=17.9, druh="uzaver", tvar="uzaver",
                    titulok="Spodný uzáver", skupina="Napojenie", material="PP")))
            pd = self.kat.zdielany(("VENTA", "predlz", dv), lambda: self.novy(
                f"Predĺženie odbočky VENTA 250 mm DN {dv}", system="VENTA", d=dv, kg=0.8,
                cena=15.9, druh="predlzenie", tvar="rura_vodorovna",
                titulok="Predĺženie odbočky", skupina="Napojenie", material="PP"))
            if kombi:
                rad(30, "d_predlz4", "predĺženie odbočky VENTA", "1", st, pd)
            else:
                rad(29, "d_predlz3", "predĺženie odbočky VENTA", "1", st, pd)
        else:
            rad(29, "d_predlz3", "predĺženie napojenia 120 mm", "0", st,
                self.predlzenie(d1, 120))
            if dva:
                rad(30, "d_predlz4", "predĺženie napojenia 120 mm prieduchu 2", "0", st,
                    self.predlzenie(d2, 120))
            for r, mm, prieduch in ((43, 300, 1), (44, 300, 2), (46, 500, 1), (47, 500, 2),
                                    (49, 1000, 1), (50, 1000, 2)):
                if prieduch == 2 and not dva:
                    continue
                rad(r, f"d_predlzenie_L{mm}_{prieduch}", f"predĺženie {mm} mm", "0", st,
                    self.predlzenie(d1 if prieduch == 1 else d2, mm))

        # Termination.
        krycia = self.spolocny(
            ("krycia", dva), f"Krycia doska {s}" + (" dvojprieduchová" if dva else ""),
            "krycia_doska" + ("_dvoj" if dva else ""), "krycia_doska",
            32.0 if dva else 22.0, 72.0 if dva else 48.0, "Ústie komína",
            material="betón C30/37")
        rad(34, "d_Meidinger", "krycia doska", "1", st, krycia)
        rad(35, "d_Meidinger2", "krycia doska s presahom", "0", st, self.spolocny(
            ("krycia2", dva), f"Krycia doska {s} s presahom 50 mm"
            + (" dvojprieduchová" if dva else ""), "krycia_presah", "krycia_doska",
            36.0 if dva else 26.0, 84.0 if dva else 57.0, "Ústie komína",
            material="betón C30/37"))
        rad(36, "d_kominove_ustie", "ústie prieduchu 1", "1", st, self.ustie(d1))
        if dva:
            rad(37, "d_kominove_ustie2", "ústie prieduchu 2", "1", st,
                self.ustie(d2, "VENTA" if kombi else None))
        rad(40, "d_protidazdova_manzeta", "protidažďová manžeta", "1", st, self.manzeta(d1))
        if sachta:
            rad(41, "d_protidazdova_manzeta", "protidažďová manžeta (so šachtou)", "1", st,
                self.manzeta(d1))

        # Accessories.
        rad(70, "d_uzaver_izo1", "kyselinovzdorný tmel 3 kg", "1", st, self.spolocny(
            "tmel3", f"Kyselinovzdorný tmel {s} 3 kg", "tmel", "vedro", 3.0, 14.5,
            "Príslušenstvo", material="tmel"))
        rad(77, "d_prisl6", "tmel v kartuši", "0", st, self.spolocny(
            "tmel_kartusa", f"Kyselinovzdorný tmel {s} v kartuši 310 ml", "kartusa",
            "kartusa", 0.5, 9.9, "Príslušenstvo", material="tmel"))
        rad(67, "d_uzaver_izo2", "murovacia malta 25 kg", "1", st, self.spolocny(
            "malta", f"Murovacia malta {s} 25 kg", "malta", "vrece", 25.0, 7.9,
            "Príslušenstvo", material="malta"))
        rad(63, "d_prisl8", "lepidlo na tvárnice 25 kg", "0", st, self.spolocny(
            "lepidlo", f"Lepidlo na tvárnice {s} 25 kg", "lepidlo", "vrece", 25.0, 12.9,
            "Príslušenstvo", material="lepidlo"))
        rad(71, "d_rura_nastavitelna", "vetracia mriežka šachty spodná", "0", st,
            self.spolocny("mriezka_s", f"Vetracia mriežka šachty spodná {s}", "mriezka",
                          "mriezka", 0.4, 9.9, "Príslušenstvo", material="hliník"))
        rad(68, "d_rura1000meranie", "vetracia mriežka šachty horná", "0", st,
            self.spolocny("mriezka_h", f"Vetracia mriežka šachty horná {s}", "mriezka_h",
                          "mriezka", 0.4, 11.9, "Príslušenstvo", material="hliník"))
        rad(72, "d_prisl1", "štítok komína", "1", st, self.spolocny(
            "stitok", f"Štítok komína {s}", "stitok", "stitok", 0.05, 4.5, "Príslušenstvo",
            material="hliník"))
        rad(75, "d_prisl4", "kotviaca sada nadstrešnej časti", "0", st, self.spolocny(
            "kotva", f"Kotviaca sada nadstrešnej časti {s}", "kotva", "kotva", 3.2, 58.0,
            "Príslušenstvo", material="nerez 1.4301"))
        rad(76, "d_prisl5", "komínová lávka", "0", st, self.spolocny(
            "lavka", f"Komínová lávka {s} 800 mm", "lavka", "lavka", 6.8, 89.0,
            "Príslušenstvo", material="hliník"))
        for r0, ovl, farba in ((78, "d_prisl2", "červený"), (79, "d_prisl3", "antracitový"),
                               (80, "d_prisl7", "pieskový")):
            for vv in ((0, 3) if sachta else (0,)):
                r = r0 + vv
                rad(r, ovl, f"obkladový pásik {farba}" + (" (so šachtou)" if vv else ""),
                    "0", st, self.spolocny(
                        ("obklad", farba, vv or dva),
                        f"Obklad nadstrešnej časti {s} {farba}"
                        + (" – šachta" if vv else " – dvojprieduch" if dva else "")
                        + " (vrstva 85 mm)", "obklad", "obklad",
                        9.0 if (vv or dva) else 7.0, 14.9 if (vv or dva) else 11.5,
                        "Príslušenstvo", material="tehlový pásik",
                        popis="Tehlové pásiky na jednu vrstvu obkladu nadstrešnej časti."))

        # Quantities per metre of height: putty kg/m, mortar kg/m, cartridges per 10 m.
        vacsi = max(d1, d2)
        m.riadok(64, "M64", "tmel kg na meter")
        m.daj(64, st, f"{0.25 + vacsi / 1000 + (0.2 if dva else 0):.2f}".replace(".", ","))
        m.riadok(65, "M65", "malta kg na meter")
        m.daj(65, st, {True: "10", False: "6"}[dva] if vacsi <= 200 else "8")
        m.riadok(66, "M66", "kartuše na 10 m")
        m.daj(66, st, str(4 + (vacsi > 160) + (2 if dva else 0)))

    def zakladova_doska(self, d):
        return self.prvok(("doska", d), lambda: self.novy(
            f"Základová doska {self.system} DN {d}", d=d, d2=0, kg=22.0, cena=21.5,
            druh="zakladova_doska", tvar="doska", titulok="Základová doska",
            skupina="Založenie", material="betón C25/30"))

    def nobila_steel(self, d1, d2, st):
        """Mask rows 109-116 name the liner elements the NOBILA STEEL calculation adds;
        the running-metre boxes show the same elements."""
        rad = self.rad
        dva = d2 != 0
        rovnake = dva and d1 == d2

        def rura1000(d):
            return self.prvok(("nrura1000", d), lambda: self.novy(
                f"Nerezová vložka NOBILA STEEL 1000 mm DN {d}", d=d, dlzka=1000,
                kg=0.0124 * d * 1.05, cena=31 + 0.21 * d, druh="rura1000", tvar="rura",
                titulok="Nerezová vložka 1000 mm", skupina="Bežné metre"))

        def rura500(d):
            return self.prvok(("nrura500", d), lambda: self.novy(
                f"Nerezová vložka NOBILA STEEL 500 mm DN {d}", d=d, dlzka=460,
                kg=0.0124 * d * 0.55, cena=19 + 0.12 * d, druh="rura500", tvar="rura",
                titulok="Nerezová vložka 500 mm", skupina="Bežné metre",
                popis="Účinná dĺžka 460 mm."))

        def spodny(d):
            return self.prvok(("nspodny", d), lambda: self.novy(
                f"Nerezový spodný diel s kondenzačnou miskou NOBILA STEEL DN {d}", d=d,
                dlzka=150, kg=1.2 + 0.004 * d, cena=36 + 0.12 * d, druh="spodny_diel",
                tvar="miska", titulok="Spodný diel", skupina="Bežné metre"))

        def distancna(d):
            return self.prvok(("ndist", d), lambda: self.novy(
                f"Dištančná objímka NOBILA STEEL DN {d}", d=d, d2=0, kg=0.2,
                cena=5.9 + 0.02 * d, druh="distancna", tvar="objimka",
                titulok="Dištančná objímka", skupina="Bežné metre",
                material="nerez 1.4301"))

        rad(109, "(bežné metre)", "vložka 1000 mm prieduchu 1", "1", st, rura1000(d1))
        rad(111, "d_sifon_DN2", "vložka 500 mm prieduchu 1", "0", st, rura500(d1))
        rad(113, "d_sokel_DN2", "spodný diel prieduchu 1", "1", st, spodny(d1))
        rad(115, "(bežné metre)", "dištančné objímky prieduchu 1", "1", st, distancna(d1))
        rad(15, "dRura_500mm", "vložka 1000 mm prieduchu 1", "1", st, rura1000(d1))
        rad(9, "dRura_1000mm", "dištančné objímky prieduchu 1", "1", st, distancna(d1))
        if dva:
            rad(116, "(bežné metre)", "dištančné objímky prieduchu 2", "1", st, distancna(d2))
            rad(10, "d_izo2", "dištančné objímky prieduchu 2", "1", st, distancna(d2))
        if dva and not rovnake:
            rad(110, "d_sifon_DN1", "vložka 1000 mm prieduchu 2", "0", st, rura1000(d2))
            rad(112, "d_sokel_DN1", "vložka 500 mm prieduchu 2", "0", st, rura500(d2))
            rad(114, "(bežné metre)", "spodný diel prieduchu 2", "1", st, spodny(d2))
            rad(16, "d_rura2", "vložka 1000 mm prieduchu 2", "1", st, rura1000(d2))

    # --- KERAMA ---------------------------------------------------------------

    def kerama(self, dn, d1, d2, st):
        rad = self.rad
        dva = d2 != 0
        sachta = not dva and d1 in (140, 160, 180)
        typy = [(6, "rb_t1", "bez výstupkov"), (100, "rb_t2", "s výstupkami"),
                (101, "rb_t3", "400/400"), (102, "rb_t4", "360/360"), (103, "rb_t5", "380/380"),
                (104, "rb_t6", "400/400 s výstupkom")]

        def blok(typ):
            return self.prvok(("blok", d1, typ), lambda: self.novy(
                f"Tvárnica KERAMA {typ} DN {d1}", d=d1, d2=0, vyska=330,
                kg=23.0 + (4 if "400" in typ else 2 if "380" in typ else 0), cena=12.4
                + (2.1 if "400" in typ else 1.2 if "380" in typ else 0)
                + (0.8 if "výstup" in typ else 0),
                druh="tvarnica" + ("_vystupky" if "výstup" in typ else ""), tvar="tvarnica",
                titulok="Tvárnica KERAMA", skupina="Bežné metre", material="ľahčený betón"))

        def izolacia(typ):
            return self.prvok(("izo_m", d1, typ), lambda: self.novy(
                f"Izolácia KERAMA {typ} DN {d1} (1 m)", d=d1, d2=0, d26=1000, kg=1.6,
                cena=7.4 + 0.02 * d1, druh="izolacia_rohoz", tvar="izolacia",
                titulok="Izolácia 1 m", skupina="Bežné metre", material="minerálna vlna"))

        if dva:
            rad(6, "dRura_250mm / rb_t1", "tvárnica", "0", st, self.tvarnica(d1, d2))
            rad(10, "d_izo2", "izolácia 1 m", "1", st, izolacia("dvojprieduch"))
        else:
            if d1 == 250:
                dostupne = ("bez výstupkov", "s výstupkami", "400/400", "400/400 s výstupkom")
            elif d1 >= 160:
                dostupne = ("bez výstupkov", "s výstupkami", "400/400", "380/380",
                            "400/400 s výstupkom")
            else:
                dostupne = ("bez výstupkov", "s výstupkami", "360/360", "380/380")
            for r, ovl, typ in typy:
                if typ in dostupne:
                    rad(r, "dRura_250mm / " + ovl, "tvárnica " + typ,
                        "1" if r == 100 else "0", st, blok(typ))
                    if r != 6:
                        rad(r + 6, "d_izo2", "izolácia pre tvárnicu " + typ, "1", st,
                            izolacia(typ))
            if d1 in (160, 180):
                rad(8, "dRura_1000mm / d_izo2", "výstuž s izoláciou (tvárnica bez výstupkov)",
                    "1", st, self.prvok(("vystuz_izo", d1), lambda: self.novy(
                        f"Výstuž s izoláciou KERAMA DN {d1} (1 m)", d=d1, d2=0, d25=1000,
                        d26=1000, kg=2.3, cena=9.6 + 0.02 * d1, druh="vystuz_izolacia",
                        tvar="vystuz", titulok="Výstuž s izoláciou", skupina="Bežné metre")))
            else:
                rad(10, "d_izo2", "izolácia 1 m", "1", st, izolacia("bez výstupkov"))
            if sachta:
                rad(7, "dRura_250mm", "tvárnica s vetracou šachtou", "1", st,
                    self.tvarnica(d1, sachta=True))
                rad(105, "d_izo2", "izolácia (so šachtou)", "1", st, izolacia("so šachtou"))
        rad(9, "dRura_1000mm", "výstuž 1000 mm", "1", st, self.vystuz())
        rad(15, "dRura_500mm", "keramická vložka prieduchu 1", "1", st, self.kerama_rura(d1))
        if dva:
            rad(16, "d_rura2", "keramická vložka prieduchu 2", "1", st, self.kerama_rura(d2))

        # Base.
        if dva:
            rad(25, "d_miska1", "kondenzačná miska", "1", st, SPOJOVACIE["KERAMA"])
        else:
            rad(25, "d_miska1", "kondenzačná miska", "1", st, self.miska(d1))
            rad(26, "d_miska_2", "kondenzačná miska s bočným odtokom", "0", st,
                self.prvok(("miska_b", d1), lambda: self.novy(
                    f"Kondenzačná miska KERAMA s bočným odtokom DN {d1}", d=d1, dlzka=100,
                    kg=2.2, cena=11.9 + 0.04 * d1, druh="miska_bocna", tvar="miska",
                    titulok="Kondenzačná miska", skupina="Založenie")))
        rad(13, "d_konzola", "nosná konzola", "0", st, self.spolocny(
            "konzola", "Nosná konzola KERAMA", "konzola", "konzola", 14.0, 86.0,
            "Založenie", material="ocel pozinkovaná"))
        rad(14, "d_vynasaci_diel", "vynášacia doska", "0", st, self.spolocny(
            "vynasacia", "Vynášacia doska KERAMA", "vynasacia_doska", "doska", 36.0, 49.0,
            "Založenie", material="železobetón"))
        rad(22, "d_jimkaventa", "základ – riešenie 2", "0", st, self.spolocny(
            ("zaklad2", dva), "Základová tvárnica s vetraním KERAMA"
            + (" dvojprieduchová" if dva else ""), "zaklad_vetranie", "sokel",
            30.0, 21.9, "Založenie", material="betón C25/30"))
        rad(17, "d_tvarXX", "základ – riešenie 3", "0", st, self.spolocny(
            ("zaklad3", dva), "Základový blok KERAMA s čistiacim otvorom"
            + (" dvojprieduchový" if dva else ""), "zaklad_blok", "sokel",
            38.0, 33.9, "Založenie", material="betón C25/30"))

        # Connection.
        for r, uhol, prieduch, pred in ((20, 90, 1, "1"), (18, 45, 1, "0"), (21, 90, 2, "1"),
                                        (19, 45, 2, "0")):
            if prieduch == 2 and not dva:
                continue
            d = d1 if prieduch == 1 else d2
            rad(r, f"d_napo{uhol}" + ("_2" if prieduch == 2 else ""),
                f"napojenie {uhol}° prieduchu {prieduch}", pred, st, self.napojenie(d, uhol))
        for r, uhol, prieduch, pred in ((57, 90, 1, "1"), (55, 45, 1, "0"), (58, 90, 2, "1"),
                                        (56, 45, 2, "0")):
            if prieduch == 2 and not dva:
                continue
            d = d1 if prieduch == 1 else d2
            rad(r, f"d_izo_z{uhol}" + ("2" if prieduch == 2 else ""),
                f"izolácia napojenia {uhol}°", pred, st, self.izolacia_napojenia(d, uhol))
        rad(23, "d_dvierkovy_diel", "čistiaci kus", "1", st, self.cistiaci(d1))
        rad(27, "d_dvierka", "komínové dvierka", "1", st, self.dvierka(d1))
        if dva:
            rad(24, "d_dvierkovy_diel2", "čistiaci kus prieduchu 2", "1", st, self.cistiaci(d2))
            rad(28, "d_dvierka2", "komínové dvierka prieduchu 2", "1", st, self.dvierka(d2))
        rad(29, "d_predlz3", "predĺženie napojenia 120 mm", "0", st, self.predlzenie(d1, 120))
        if dva:
            rad(30, "d_predlz4", "predĺženie napojenia prieduchu 2", "0", st,
                self.predlzenie(d2, 120))
        if sachta:
            rad(31, "d_dvierka3", "dvierka vetracej šachty", "0", st, self.spolocny(
                "dvierka_sachta", "Dvierka vetracej šachty KERAMA 150×150", "dvierka_sachta",
                "dvierka", 1.6, 19.9, "Napojenie", material="pozinkovaný plech"))
        # One grille serves the connection panel and both base-solution boxes.
        rad(33, "dVentaUzaver / drr1 / drr2", "vetracia mriežka", "0", st, self.spolocny(
            "mriezka", "Vetracia mriežka KERAMA 140×140", "mriezka", "mriezka", 0.4, 9.9,
            "Príslušenstvo", material="hliník"))

        # Termination.
        rad(34, "d_Meidinger", "krycia doska", "1", st, self.spolocny(
            ("krycia", dva), "Krycia doska KERAMA" + (" dvojprieduchová" if dva else ""),
            "krycia_doska", "krycia_doska", 32.0 if dva else 22.0, 72.0 if dva else 48.0,
            "Ústie komína", material="betón C30/37"))
        if sachta:
            rad(35, "d_Meidinger", "krycia doska so šachtou", "1", st, self.spolocny(
                "krycia_s", "Krycia doska KERAMA so šachtou", "krycia_doska_sachta",
                "krycia_doska", 28.0, 62.0, "Ústie komína", material="betón C30/37"))
        rad(36, "d_kominove_ustie", "ústie prieduchu 1", "1", st, self.ustie(d1))
        if dva:
            rad(37, "d_kominove_ustie2", "ústie prieduchu 2", "1", st, self.ustie(d2))
        rad(40, "d_protidazdova_manzeta", "protidažďová manžeta", "1", st, self.manzeta(d1))
        if sachta:
            rad(41, "d_protidazdova_manzeta", "protidažďová manžeta (so šachtou)", "1", st,
                self.manzeta(d1))

        # Accessories.
        rad(94, "d_rura_nastavitelna", "nastaviteľný nadstavec ústia", "0", st,
            self.prvok(("nadstavec", d1), lambda: self.novy(
                f"Nastaviteľný nerezový nadstavec ústia KERAMA DN {d1}", d=d1, d2=0, kg=2.4,
                cena=54 + 0.2 * d1, druh="nadstavec", tvar="rura", titulok="Nadstavec ústia",
                skupina="Príslušenstvo", material="nerez 1.4404")))
        rad(95, "d_rura1000meranie", "meracia tvarovka", "0", st, self.prvok(
            ("meracia", d1), lambda: self.novy(
                f"Meracia tvarovka KERAMA s otvorom DN {d1}", d=d1, dlzka=330, kg=5.3,
                cena=31 + 0.14 * d1, druh="meracia", tvar="tvarovka_dvierka",
                titulok="Meracia tvarovka", skupina="Príslušenstvo")))
        rad(70, "d_uzaver_izo1", "tmel 3,5 kg", "1", st, self.spolocny(
            "tmel35", "Kyselinovzdorný tmel KERAMA 3,5 kg", "tmel", "vedro", 3.5, 16.5,
            "Príslušenstvo", material="tmel"))
        rad(71, "d_prisl2", "tmel 5 kg", "0", st, self.spolocny(
            "tmel5", "Kyselinovzdorný tmel KERAMA 5 kg", "tmel", "vedro", 5.0, 21.9,
            "Príslušenstvo", material="tmel"))
        rad(72, "d_prisl3", "tmel 25 kg", "0", st, self.spolocny(
            "tmel25", "Kyselinovzdorný tmel KERAMA 25 kg", "tmel_vrece", "vrece", 25.0, 89.0,
            "Príslušenstvo", material="tmel"))
        rad(67, "d_uzaver_izo2", "malta 25 kg", "1", st, self.spolocny(
            "malta", "Murovacia malta KERAMA 25 kg", "malta", "vrece", 25.0, 7.9,
            "Príslušenstvo", material="malta"))
        rad(76, "d_prisl8", "lepidlo 25 kg", "0", st, self.spolocny(
            "lepidlo", "Lepidlo na tvárnice KERAMA 25 kg", "lepidlo", "vrece", 25.0, 12.9,
            "Príslušenstvo", material="lepidlo"))
        rad(77, "d_prisl6", "tmel v kartuši", "0", st, self.spolocny(
            "kartusa", "Kyselinovzdorný tmel KERAMA v kartuši 310 ml", "kartusa", "kartusa",
            0.5, 9.9, "Príslušenstvo", material="tmel"))
        rad(74, "d_prisl1", "štítok komína", "1", st, self.spolocny(
            "stitok", "Štítok komína KERAMA", "stitok", "stitok", 0.05, 4.5, "Príslušenstvo",
            material="hliník"))
        rad(75, "d_prisl4", "kotviaca sada", "0", st, self.spolocny(
            "kotva", "Kotviaca sada nadstrešnej časti KERAMA", "kotva", "kotva", 3.2, 58.0,
            "Príslušenstvo", material="nerez 1.4301"))
        rad(63, "d_prisl7", "spojovacie kotvy tvárnic", "1", st, self.spolocny(
            "kotvy", "Spojovacia kotva tvárnic KERAMA", "spojovacia_kotva", "vystuz", 0.1, 0.6,
            "Príslušenstvo", material="nerez 1.4301"))
        rad(92, "drr3", "vyrovnávacia tvárnica 165 mm", "0", st, self.prvok(
            ("polblok", d1, d2), lambda: self.novy(
                f"Vyrovnávacia tvárnica KERAMA 165 mm DN {d1}" + (f"/{d2}" if dva else ""),
                d=d1, d2=d2, vyska=165, kg=13.0 if not dva else 22.0,
                cena=8.9 if not dva else 14.9, druh="tvarnica_polovicna", tvar="tvarnica",
                titulok="Vyrovnávacia tvárnica", skupina="Príslušenstvo",
                material="ľahčený betón")))
        rad(93, "drr4", "vyrovnávacia vložka 165 mm", "0", st, self.prvok(
            ("polvlozka", d1), lambda: self.novy(
                f"Vyrovnávacia keramická vložka KERAMA 165 mm DN {d1}", d=d1, dlzka=165,
                kg=1.6 + 0.01 * d1, cena=6.9 + 0.03 * d1, druh="vlozka_polovicna",
                tvar="vlozka", titulok="Vyrovnávacia vložka", skupina="Príslušenstvo")))

        vacsi = max(d1, d2)
        self.maska.riadok(64, "M64", "tmel kg na meter")
        self.maska.daj(64, st, f"{0.3 + vacsi / 1000 + (0.25 if dva else 0):.2f}".replace(".", ","))
        self.maska.riadok(65, "M65", "malta kg na meter")
        self.maska.daj(65, st, "11" if dva else "7")
        self.maska.riadok(66, "M66", "kartuše na 10 m")
        self.maska.daj(66, st, str(4 + (vacsi > 160) + (2 if dva else 0)))

    def kerama_rura(self, d):
        return self.prvok(("krura", d), lambda: self.novy(
            f"Keramická vložka KERAMA 330 mm DN {d}", d=d, dlzka=330, kg=3.1 + 0.02 * d,
            cena=5.9 + 0.05 * d, druh="vlozka", tvar="vlozka", titulok="Vložka 330 mm",
            skupina="Bežné metre"))


def pevne_prvky(kat):
    """Elements whose codes the calculation names without a mask."""
    def novy(system, kod, nazov, **k):
        ocel = "STEEL" in system
        druh, tvar = k.pop("obr")
        return kat.pridaj(system, nazov, kod=kod, obr=kat.obrazok(
            f"{'kst' if ocel else 'ker'}_{druh}.jpg", tvar,
            " ".join(nazov.replace(system, "").split()),
            "nerezová vložka" if ocel else "keramický",
            "beton_nerez" if ocel else "keramika"), **k)

    novy("PYRA", "K003", "Montážna sada protidažďovej manžety PYRA", skupina="Ústie komína",
         tlac="MS-PYRA",
         kg=0.4, cena=12.9, obr=("sada_manzeta", "sada"), info1="T600 N1 D3 G50",
         popis="Silikónový tmel, skrutky a tesnenie k protidažďovej manžete.")
    novy("OMNA", "K006", "Montážna sada protidažďovej manžety", skupina="Ústie komína",
         tlac="MS-OMNA",
         kg=0.4, cena=11.9, obr=("sada_manzeta", "sada"), info1="T400 N1 D3 G50",
         popis="Silikónový tmel, skrutky a tesnenie k protidažďovej manžete.")
    novy("OMNA NOBILA", "K007", "Montážna sada NOBILA", skupina="Príslušenstvo",
         tlac="SADA-NOBILA",
         kg=1.2, cena=24.9, obr=("sada", "sada"), info1="T400 N1 D3 G50",
         popis="Rozmeriavacia šablóna, tesnenia spojov a montážny návod.")
    for d, kod in PYRA_STEEL_500.items():
        novy("PYRA STEEL", kod, f"Nerezová rúra 500 mm PYRA STEEL DN {d}",
             skupina="Bežné metre", dn1=str(d), dn2=str(d), a=441, b=441,
             kg=round(0.0124 * d * 0.85, 2), cena=27 + 0.17 * d,
             obr=("rura500", "rura"), info1="T600 N1 W3 G50", material="nerez 1.4404",
             popis="Doplnková rúra, účinná dĺžka 441 mm.")
    # Two-flue base pieces: the calculation sets their lengths itself.
    spoje = [("OMNA", "12655", "Spoločný sokel dvojprieduchový OMNA 140–160"),
             ("OMNA", "21631", "Spoločný sokel dvojprieduchový OMNA 180–200"),
             ("OMNA NOBILA", "15174", "Spoločný sokel dvojprieduchový OMNA NOBILA"),
             ("KERAMA", "14904", "Kondenzačná miska dvojprieduchová KERAMA"),
             ("NOBILA STEEL", "15175", "Základový diel dvojprieduchový NOBILA STEEL"),
             ("OMNA-VENTA", "21461", "Spoločný sokel OMNA-VENTA")]
    for system, kod, nazov in spoje:
        miska = "miska" in nazov
        novy(system, kod, nazov, skupina="Založenie", a=150, b=150,
             kg=3.2 if miska else 41.0, cena=26.9 if miska else 29.5,
             obr=("miska_dvoj", "miska") if miska else ("sokel_dvoj", "sokel"),
             info1="T400 N1 D3 G50", material="betón C25/30" if not miska else "keramika",
             popis="Spoločný základný diel oboch prieduchov.")


def postav_vsetky(kat):
    pevne_prvky(kat)
    masky = {}
    for s in STLPCE:
        masky[s] = KeramickySystem(kat, s).postav()
    return masky
