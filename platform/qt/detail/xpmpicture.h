#pragma once

// A picture compiled into the program as a Qt resource in XPM, read without Qt's image reader:
// the reader first lists every image format plugin installed, some 25 times the work of reading
// the picture itself.

#include <QPixmap>
#include <QString>

// The picture of the XPM file at Path (":/..."), or a null one where the program holds no such
// resource or it is no whole XPM picture. The file's comments hold no quotation marks.
QPixmap XpmPicture(const QString& Path);
