#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace fumora {

class Aplikacia;
class Prostredie;
class TFormular;

// Makes the view of every window of the program as it is created, and lets
// the start-up's splash loop process window events.
class Pohlady
{
public:
    explicit Pohlady(Aplikacia &aplikacia);
    ~Pohlady();

    // The view of a window; null when it has none.
    QWidget *pohlad(const TFormular &okno) const;

private:
    void vytvor(Prostredie &prostredie, TFormular &okno);
    QWidget *hlavnyPohlad() const;

    std::vector<std::pair<const TFormular *, std::unique_ptr<QWidget>>> m_pohlady;
};

} // namespace fumora
