"""A system's mask: the semicolon table that binds every component to a catalogue
code per DN column."""

# Every line carries this many fields, each closed by ";", so that loading a mask
# overwrites every cell the previous one may have left in the grid.
POCET_POLI = 29
POCET_RIADKOV = 120


class Maska:
    def __init__(self, system, stlpce):
        """stlpce: list of (DN text, mask column) in the order of the DN table."""
        self.system = system
        self.stlpce = stlpce
        self.bunky = {}
        self.predvolene = {}
        self.popisy = {}
        self.popis_systemu = ""

    def riadok(self, r, ovladac, opis, predvolene=None):
        """Names a row (columns 1 and 2, for the reader of the file) and sets its
        default tick in column 7: "1" ticked, "0" not."""
        stary = self.popisy.get(r)
        if stary and stary[0] != ovladac and ovladac not in stary[0]:
            ovladac = stary[0] + " / " + ovladac
        self.popisy[r] = (ovladac, opis if not stary else stary[1])
        if predvolene is not None:
            self.predvolene[r] = predvolene

    def daj(self, r, stlpec, text):
        if text is None or text == "":
            return
        if not 8 <= stlpec <= 27:
            raise ValueError(stlpec)
        stary = self.bunky.get((r, stlpec))
        if stary is not None and stary != text:
            raise ValueError(f"{self.system}: bunka ({stlpec},{r}) {stary} -> {text}")
        self.bunky[(r, stlpec)] = text

    def kod(self, r, stlpec):
        return self.bunky.get((r, stlpec), "")

    def riadky(self):
        for r in range(1, POCET_RIADKOV + 1):
            polia = [""] * (POCET_POLI + 1)
            if r == 1:
                polia[1] = "Maska systému " + self.system
                polia[2] = "FUMORA komíny"
            elif r == 2:
                polia[1] = "ovládač"
                polia[2] = "súčasť"
                polia[7] = "predvolené"
                for dn, st in self.stlpce:
                    polia[st] = "DN " + dn
            elif r in self.popisy:
                polia[1], polia[2] = self.popisy[r]
            if r == 89:
                polia[1] = "MASKA_popis_systemu"
                polia[3] = self.popis_systemu
            if r in self.predvolene:
                polia[7] = self.predvolene[r]
            for st in range(8, 28):
                if (r, st) in self.bunky:
                    polia[st] = self.bunky[(r, st)]
            for t in polia:
                if ";" in t:
                    raise ValueError(t)
            yield "".join(p + ";" for p in polia[1:])
