#pragma once

#include <QString>

namespace fumora {

class Platforma;
class Prostredie;

// What the windows ask of the program run they belong to. The run itself
// (beh/aplikacia.h) puts the windows together above this layer.
class Program
{
public:
    virtual ~Program() = default;

    virtual Platforma &platforma() const = 0;
    // The run's folder, clock and dialogs.
    virtual Prostredie &prostredie() const = 0;
    // Argument i counted from 1, as the toolkit counts; empty when missing.
    virtual QString ParamStr(int i) const = 0;
    // Ends the program at once: no closing steps run.
    virtual void Terminate() = 0;
    // Terminate() was called, or the main window was closed.
    virtual bool ukoncena() const = 0;
};

} // namespace fumora
