#pragma once

// The program's PDF files: an A4 sheet without margins at 600 dpi, fonts
// embedded, written whole or not at all.

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace fumora {

// Draws the pages onto the PDF writer; throws when it cannot.
using TlacStran = std::function<void(QPagedPaintDevice &zariadenie)>;

// Writes subor with the document title titul. False, with the reason in
// chyba, when it could not be written; an existing file is then left as it
// was.
bool zapis_pdf(const QString &subor, const QString &titul, const TlacStran &tlac,
               QString *chyba = nullptr);

} // namespace fumora
