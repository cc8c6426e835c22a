#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace fumora {

class Prostredie;

// For the guard's lifetime the run's log lines (zapis_chybu, zapis_udalost)
// are held and appended when it ends, each log in one write: the same lines,
// times and order, but a batch that logs thousands of lines (the generator's
// activations) opens each log once. A large backlog is written on the way.
class DavkaLogu
{
public:
    explicit DavkaLogu(const Prostredie &p);
    ~DavkaLogu();
    DavkaLogu(const DavkaLogu &) = delete;
    DavkaLogu &operator=(const DavkaLogu &) = delete;

private:
    const Prostredie &m_prostredie;
};

} // namespace fumora
