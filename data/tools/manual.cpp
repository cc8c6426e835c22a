#include "kreslenie.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

bool vytvorManual(const QString &html, const QString &pdf, const QImage &logo,
                  const QImage &ilustracia)
{
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("FUMORA – používateľská príručka"));
    writer.setCreator(QStringLiteral("FUMORA"));

    QTextDocument doc;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(10);
    doc.setDefaultFont(f);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")), logo);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("ilustracia")), ilustracia);
    doc.setHtml(html);
    // Without a page size of its own the document is laid out on the writer's
    // page at screen resolution and scaled, so point sizes stay point sizes.
    doc.print(&writer);
    return true;
}
