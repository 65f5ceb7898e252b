/*
 * Builds a small program folder in a temporary directory and runs a real bar widget on it. SetUp
 * encodes four plain-coloured pictures into the container and creates the picture holder; a test
 * then calls makeBar with its settings text, which has to come before any use of host or bar. The
 * remaining helpers trigger a change and wait for its signal, or read back what was painted. The
 * host window owns the bar, while the bar works with the fixture's holder and lock, so the host
 * goes first in TearDown.
 */
#include "BarFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "AdvImgHolder.h"
#include "PromoContainer.h"
#include "TestPaths.h"

// The position is the picture number: picture 0 is red, picture 3 yellow.
const QRgb BarTest::kColours[4] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                                   qRgb(240, 220, 20)};

void BarTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    QDir root(dir_.path());
    for (const char* sub : {"qvdata/vids", "qvdata/sounds", "htmdat"}) root.mkpath(sub);
    std::vector<qvpromoimages::StoredPicture> pictures;
    for (QRgb colour : kColours) {
        QImage image(150, 190, QImage::Format_RGB32);
        image.fill(colour);
        qvpromoimages::StoredPicture stored;
        ASSERT_TRUE(qvpromoimages::PromoContainer::encode(qv::Bitmap(image), stored));
        pictures.push_back(stored);
    }
    QString error;
    ASSERT_TRUE(qvpromoimages::PromoContainer::writeFile(root.filePath("qvdata/advimg.dat"),
                                                         pictures, &error));
    ASSERT_EQ(qvpromoimages::createAdvImgHolder(IAdvImgHolder::kIid,
                                                reinterpret_cast<void**>(holder.put())),
              qv::S_OK);
}

void BarTest::TearDown() {
    // Deletes the bar as a child of the host, while the holder it was given still exists. The bar
    // pointer is stale afterwards.
    host.reset();
    holder = {};
}

// The settings file is written before the bar is made, so the bar finds it from the start. Without
// margins the bar fills the host and gets its full 600 pixels of height.
void BarTest::makeBar(const QByteArray& ini) {
    QFile file(QDir(dir_.path()).filePath("htmdat/HtmlCtrlUrl.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    host = std::make_unique<TestHost>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    bar = new qvpromobar::PromoBarWidget(dir_.path(), holder.get(), lock, host.get());
    layout->addWidget(bar);
    host->resize(qvpromobar::PromoBarWidget::kBarWidth, 600);
    host->show();
}

int BarTest::changeAndWait() {
    // The spy has to listen before the change is started, or a quick signal could be missed.
    QSignalSpy shown(bar, &qvpromobar::PromoBarWidget::pictureShown);
    bar->changePicture();
    if (!shown.wait(5000)) {
        ADD_FAILURE() << "no picture was shown";
        // No picture has the number -1, so a caller's comparison fails as well.
        return -1;
    }
    return shown.first().at(0).toInt();
}

// Renders the widget anew and takes one pixel, so the result is what the paint code draws now and
// not a stored picture.
QRgb BarTest::shownColour() {
    const QImage screen = bar->grab().toImage();
    return screen.pixel(bar->pictureArea().center());
}

QString screenshotPath(const QString& name) {
    QDir dir((qv::testing::binDir() + QStringLiteral("/../screenshots")));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}
