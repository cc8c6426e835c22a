// The program's icon in the hicolor theme, made from the maker's logo: the
// logo fitted into a transparent square at each size.
//
//   fumora_ikona LOGO PRIECINOK 16 32 48 ...   -> PRIECINOK/NxN/apps/fumora.png

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "Použitie: fumora_ikona LOGO PRIEČINOK VEĽKOSŤ...\n");
        return 2;
    }
    const QImage logo(QString::fromLocal8Bit(argv[1]));
    if (logo.isNull()) {
        std::fprintf(stderr, "Logo >%s< sa nedá načítať.\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int n = QString::fromLatin1(argv[i]).toInt();
        if (n <= 0)
            return 2;
        QImage ikona(n, n, QImage::Format_ARGB32);
        ikona.fill(Qt::transparent);
        const QImage m = logo.scaled(n, n, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter(&ikona).drawImage((n - m.width()) / 2, (n - m.height()) / 2, m);
        const QString priecinok =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(n);
        if (!QDir().mkpath(priecinok) || !ikona.save(priecinok + QStringLiteral("/fumora.png"))) {
            std::fprintf(stderr, "Ikonu %dx%d sa nepodarilo zapísať.\n", n, n);
            return 1;
        }
    }
    return 0;
}
