#include "desktopicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr std::array DesktopSides{16, 24, 32, 48, 64, 128, 256};

// The picture at each desktop size, made when it is asked for and not kept: the window system
// takes each size once, as a window is made, and the enlargements would otherwise stay in memory
// for as long as the program runs.
class TDesktopIconEngine : public QIconEngine
{
public:
    TDesktopIconEngine(const QPixmap& Picture, int UpToSide)
        : FPicture(Picture),
          FSides(DesktopSides.begin(),
                 std::upper_bound(DesktopSides.begin(), DesktopSides.end(), UpToSide))
    {
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        const QPixmap Best = AtSide(BestSide(Size));
        if (Mode == QIcon::Normal && Best.size() == Size)
            return Best;
        return QIcon(Best).pixmap(Size, Mode, State); // reduced and styled as any icon is
    }

    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        const int Side = BestSide(Size);
        return QIcon(QPixmap(Side, Side)).actualSize(Size, Mode, State);
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Painter->drawPixmap(Rect, pixmap(Rect.size(), Mode, State));
    }

    QList<QSize> availableSizes(QIcon::Mode /*Mode*/, QIcon::State /*State*/) override
    {
        QList<QSize> Sizes;
        for (const int Side : FSides)
            Sizes.append({Side, Side});
        return Sizes;
    }

    QIconEngine* clone() const override { return new TDesktopIconEngine(FPicture, FSides.back()); }

private:
    // The least of the sizes that covers Size, else the largest, as icons pick among their sizes.
    int BestSide(const QSize& Size) const
    {
        const auto Covers = std::find_if(FSides.begin(), FSides.end(), [&](int Side) {
            return Side * Side >= Size.width() * Size.height();
        });
        return Covers == FSides.end() ? FSides.back() : *Covers;
    }

    QPixmap AtSide(int Side) const
    {
        if (Side == FPicture.width())
            return FPicture;
        const Qt::TransformationMode Mode =
            Side % FPicture.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
        return FPicture.scaled(Side, Side, Qt::IgnoreAspectRatio, Mode);
    }

    QPixmap FPicture;
    std::span<const int> FSides;
};

} // namespace

QIcon InDesktopSizes(const QPixmap& Picture, int UpToSide)
{
    if (Picture.width() <= 0 || UpToSide < DesktopSides.front())
        return QIcon(Picture);
    return QIcon(new TDesktopIconEngine(Picture, UpToSide));
}
