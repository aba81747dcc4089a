// Test tool: renders the scalable icon at the size of the pixel icon and checks that they show the
// same picture. Edge pixels of the discs and corners may be blended by anti-aliasing, so a pixel
// counts as wrong only when a channel is off by more than half its range. The scalable square has
// rounded corners and the disc outlines cross pixel rows, so a few such pixels are expected: 12 of
// 1024 at 32 x 32.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ChannelTolerance = 127;
constexpr int AllowedWrongPixels = 16;

int ChannelDistance(QRgb A, QRgb B)
{
    return std::max({std::abs(qAlpha(A) - qAlpha(B)), std::abs(qRed(A) - qRed(B)),
                     std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))});
}

QImage Rendered(QSvgRenderer& Svg, QSize Size)
{
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Svg.render(&Painter);
    return Image;
}

// Prints the picture with '#' where the two icons differ, and returns how many pixels do.
int CountAndShowDifferences(const QImage& Expected, const QImage& Actual)
{
    int Wrong = 0;
    for (int Y = 0; Y < Expected.height(); ++Y) {
        for (int X = 0; X < Expected.width(); ++X) {
            const bool Differs =
                ChannelDistance(Expected.pixel(X, Y), Actual.pixel(X, Y)) > ChannelTolerance;
            Wrong += Differs ? 1 : 0;
            std::putchar(Differs ? '#' : '.');
        }
        std::putchar('\n');
    }
    return Wrong;
}

} // namespace

int main(int Argc, char* Argv[])
{
    QGuiApplication Program(Argc, Argv);
    if (Argc != 3) {
        std::fprintf(stderr, "usage: iconmatch ICON.svg ICON.xpm\n");
        return 2;
    }
    QSvgRenderer Svg(QString::fromLocal8Bit(Argv[1]));
    const QImage Pixels = QImage(QString::fromLocal8Bit(Argv[2]))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!Svg.isValid() || Pixels.isNull()) {
        std::fprintf(stderr, "iconmatch: cannot read %s or %s\n", Argv[1], Argv[2]);
        return 1;
    }
    const int Wrong = CountAndShowDifferences(Pixels, Rendered(Svg, Pixels.size()));
    std::printf("%d of %d pixels differ, %d allowed\n", Wrong, Pixels.width() * Pixels.height(),
                AllowedWrongPixels);
    return Wrong <= AllowedWrongPixels ? 0 : 1;
}
