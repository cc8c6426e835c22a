#pragma once

// From the ticked component controls to the specification: the rebuild, the
// component click with its mutual exclusions, and the build command that
// runs activation, rebuild and recalculation in their fixed order.

namespace fumora {

class Katalog;
class TFUMORA_systems;
class TOvladac;

// Empties the specification and the pipe slots and adds every ticked and
// visible component of every ticked group in the fixed order; names the
// assembly, copies the required height, sizes the panels; then the running
// metres and the recalculation.
void spc_MaskaToSPEC(TFUMORA_systems &okno, const Katalog &katalog);

// Click of every component control, count box and group box of the component
// panels: the exclusions between components, the insulation pieces following
// their connections, then the rebuild, recalculation and tidy-up. Ticks it
// sets raise it again (nested), as the controls do.
void d_MeidingerClick(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender);

// Ticks set from code raise the component click, and each click rebuilds
// the specification. While one of these lives, the clicks only ask for the
// rebuild; the operation that ticks runs it once at its end (dokonci), or
// lets a rebuild of its own that follows stand for it (zahod). Nested ones
// leave it to the outermost.
class OdlozenaPrestavba
{
public:
    OdlozenaPrestavba(TFUMORA_systems &okno, const Katalog &katalog);
    ~OdlozenaPrestavba();
    OdlozenaPrestavba(const OdlozenaPrestavba &) = delete;
    OdlozenaPrestavba &operator=(const OdlozenaPrestavba &) = delete;

    // The outermost runs the rebuild, recalculation and tidy-up asked for.
    void dokonci();
    // The outermost forgets what was asked for.
    void zahod();

private:
    TFUMORA_systems &m_okno;
    const Katalog &m_katalog;
    bool m_koniec = false;
};

// What reads the specification or its totals between ticks runs the rebuild
// asked for first, and reads what the click would have left.
void dokonci_prestavbu(TFUMORA_systems &okno, const Katalog &katalog);

// "Vytvoriť komínovú zostavu": nothing without a DN and a height.
void MASKA_TL_vygenerovat_zostavuClick(TFUMORA_systems &okno, const Katalog &katalog);

// The rebuild alone (developer button).
void Button3Click(TFUMORA_systems &okno, const Katalog &katalog);

// Events of the component panels, their header and the build button.
void zapoj_sucasti(TFUMORA_systems &okno, const Katalog &katalog);

} // namespace fumora
