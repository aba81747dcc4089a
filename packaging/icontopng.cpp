// Build-time tool: writes the program's XPM main icon as the PNG that the desktop menu shows.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int Argc, char* Argv[])
{
    if (Argc != 3) {
        std::fprintf(stderr, "usage: icontopng ICON.xpm ICON.png\n");
        return 2;
    }
    const QImage Icon(QString::fromLocal8Bit(Argv[1]));
    if (Icon.isNull()) {
        std::fprintf(stderr, "icontopng: cannot read %s\n", Argv[1]);
        return 1;
    }
    if (!Icon.save(QString::fromLocal8Bit(Argv[2]), "PNG")) {
        std::fprintf(stderr, "icontopng: cannot write %s\n", Argv[2]);
        return 1;
    }
    return 0;
}
