// The main icon as the program compiles it in: every window shows the picture of mainicon.xpm
// pixel for pixel, as Qt's own image reader reads the same resource.

#include "windowfixture.h"

#include <QImage>
#include <QWidget>

class MainIconTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void TheWindowShowsThePictureOfTheIconFile();
};

void MainIconTest::TheWindowShowsThePictureOfTheIconFile()
{
    const QImage File =
        QImage(QStringLiteral(":/nodnok/mainicon.xpm")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(File.size(), QSize(32, 32));
    const QImage Shown =
        WindowOf(*W)->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(Shown, File);
}

NODNOK_WINDOW_TEST_MAIN(MainIconTest)
#include "mainicon_test.moc"
