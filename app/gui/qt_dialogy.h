#pragma once

#include "tables/dialogy.h"

namespace fumora {

// The dialogs on screen: message boxes, the input box and the file dialogs.
// Buttons carry Slovak texts; the first button is the default one.
class QtDialogy : public Dialogy
{
public:
    Tlacidlo sprava(const Sprava &sprava) override;
    std::optional<QString> vstup(const QString &titulok, const QString &vyzva,
                                 const QString &predvolene, bool skryte) override;
    std::optional<QString> otvorSubor(const VyberSuboru &vyber) override;
    std::optional<QString> ulozSubor(const VyberSuboru &vyber) override;
};

} // namespace fumora
