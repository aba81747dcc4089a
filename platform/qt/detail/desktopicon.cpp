#include "desktopicon.h"

#include <QPixmap>

QIcon InDesktopSizes(const QPixmap& Picture)
{
    QIcon Icon(Picture);
    const int Side = Picture.width();
    if (Side <= 0)
        return Icon;
    for (const int Size : {16, 24, 32, 48, 64, 128, 256}) {
        if (Size == Side)
            continue;
        const Qt::TransformationMode Mode =
            Size % Side == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
        Icon.addPixmap(Picture.scaled(Size, Size, Qt::IgnoreAspectRatio, Mode));
    }
    return Icon;
}
