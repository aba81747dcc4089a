// Test tool: checks that every picture of a Windows icon file (.ico) is framed by its border: the
// outermost row and column of its drawn part, on each of the four sides, all opaque black. A
// picture scaled down by sampling every other pixel keeps the border on one side and loses it on
// the other.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRect>

#include <cstdio>
#include <string>

namespace {

bool IsBorder(QRgb Pixel)
{
    return qAlpha(Pixel) == 255 && qRed(Pixel) == 0 && qGreen(Pixel) == 0 && qBlue(Pixel) == 0;
}

// The smallest rectangle that holds every pixel that is not fully transparent.
QRect DrawnPart(const QImage& Image)
{
    QRect Drawn;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (qAlpha(Image.pixel(X, Y)) != 0) {
                Drawn |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Drawn;
}

bool RowIsBorder(const QImage& Image, const QRect& Drawn, int Y)
{
    for (int X = Drawn.left(); X <= Drawn.right(); ++X) {
        if (!IsBorder(Image.pixel(X, Y))) {
            return false;
        }
    }
    return true;
}

bool ColumnIsBorder(const QImage& Image, const QRect& Drawn, int X)
{
    for (int Y = Drawn.top(); Y <= Drawn.bottom(); ++Y) {
        if (!IsBorder(Image.pixel(X, Y))) {
            return false;
        }
    }
    return true;
}

// The sides without their border ("top right ..."), or nothing.
std::string SidesWithoutBorder(const QImage& Image)
{
    const QRect Drawn = DrawnPart(Image);
    if (Drawn.isEmpty()) {
        return "top bottom left right";
    }
    std::string Missing;
    const auto Check = [&Missing](bool Framed, const char* Side) {
        if (!Framed) {
            Missing += Missing.empty() ? Side : std::string(" ") + Side;
        }
    };
    Check(RowIsBorder(Image, Drawn, Drawn.top()), "top");
    Check(RowIsBorder(Image, Drawn, Drawn.bottom()), "bottom");
    Check(ColumnIsBorder(Image, Drawn, Drawn.left()), "left");
    Check(ColumnIsBorder(Image, Drawn, Drawn.right()), "right");
    return Missing;
}

} // namespace

int main(int Argc, char* Argv[])
{
    QGuiApplication Program(Argc, Argv);
    if (Argc != 2) {
        std::fprintf(stderr, "usage: iconborder ICON.ico\n");
        return 2;
    }
    QImageReader Reader(QString::fromLocal8Bit(Argv[1]), "ico");
    const int Count = Reader.imageCount();
    if (Count < 1) {
        std::fprintf(stderr, "iconborder: cannot read %s\n", Argv[1]);
        return 1;
    }
    int Unframed = 0;
    for (int Index = 0; Index < Count; ++Index) {
        const QImage Image = Reader.jumpToImage(Index) ? Reader.read() : QImage();
        const std::string Missing =
            Image.isNull() ? "every side (unreadable)" : SidesWithoutBorder(Image);
        std::printf("%d x %d: %s\n", Image.width(), Image.height(),
                    Missing.empty() ? "framed" : ("no border at the " + Missing).c_str());
        Unframed += Missing.empty() ? 0 : 1;
    }
    return Unframed == 0 ? 0 : 1;
}
