/*
 * Builds a small program folder on disk for the tests to read. The constructor registers the
 * message component, creates the folders, points CAppPaths at them and then writes the lists,
 * thumbnails and templates. Folders have to come first, because neither WriteFile nor an image's
 * save creates them. The texts, file names and counts here are repeated in the tests'
 * expectations, so a change to one means a change to the other.
 */
#include "CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include "AppPaths.h"
#include "model/DesignPage.h"
#include "model/SheetItem.h"

namespace {

// Entries are numbered from 0 and Count must match them. Tests address categories by position,
// such as 1 for the blank page and 6 for the mugs, so new entries belong at the end. A category's
// name is also the name of its .cfg file.
const char* const kList =
    "[TEMPLATECATEGORY]\r\n"
    "Count=7\r\n"
    "Name0=Einladungen\r\nThumb0=cat_inv.png\r\nCategoryID0=1\r\n"
    "Name1=Leere Seite\r\nThumb1=cat_blank.png\r\nCategoryID1=9\r\n"
    "Name2=Kalender\r\nThumb2=cat_cal.png\r\nCategoryID2=10\r\n"
    "Name3=Etiketten\r\nThumb3=cat_lab.png\r\nCategoryID3=11\r\n"
    "Name4=Visitenkarten\r\nThumb4=cat_bc.png\r\nCategoryID4=15\r\n"
    "Name5=Eigene Vorlagen\r\nThumb5=cat_own.png\r\nCategoryID5=8\r\n"
    "Name6=Fototassen\r\nThumb6=cat_mug.png\r\nCategoryID6=13\r\n";

// No inv_missing.png is ever written. The catalogue view leaves that entry out, so inv_party is
// the second cell there and not the third.
const char* const kInvitations =
    "[Einladungen]\r\n"
    "Count=3\r\n"
    "FileName0=inv_garden.lqd\r\nThumbName0=inv_garden.png\r\nThumbFileName0=Gartenfest\r\n"
    "FileName1=inv_missing.lqd\r\nThumbName1=inv_missing.png\r\nThumbFileName1=Ohne Bild\r\n"
    "FileName2=inv_party.lqd\r\nThumbName2=inv_party.png\r\nThumbFileName2=Party\r\n";

// The entry names a PNG picture, where the invitations name .lqd designs.
const char* const kCards =
    "[Visitenkarten]\r\n"
    "Count=1\r\n"
    "FileName0=bc_wave.png\r\nThumbName0=bc_wave_th.png\r\nThumbFileName0=Welle\r\n";

// False also when fewer bytes than given were taken. The folder must exist already.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

CatalogueFixture::CatalogueFixture() {
    const QString dir = Dir();
    // Kept and not asserted, since a constructor cannot stop a test; tests ask HasMessages
    // instead.
    m_bMessages = m_install.registerComponent(
        qv::testing::TempInstallation::built(QStringLiteral("qvnotices.so")));
    for (const char* sub : {"qvdata/drv/userdrv", "qvdata/drv/labels", "qvdata/drv/FotoTassen",
                            "qvdata/drvth", "temp", "bin/internal"})
        QDir(dir).mkpath(QString::fromLatin1(sub));
    CAppPaths::Init(dir);
    WriteCategoryList(QString::fromLatin1(kList));
    WriteFile(Path("Einladungen.cfg"), kInvitations);
    WriteFile(Path("Visitenkarten.cfg"), kCards);
    const QColor colours[] = {QColor(0xE0, 0x4E, 0x5A), QColor(0xF0, 0xF0, 0xF0),
                              QColor(0x2E, 0x7D, 0x32), QColor(0x2F, 0x6F, 0xB8),
                              QColor(0x8E, 0x44, 0xAD), QColor(0xF6, 0xB0, 0x3C),
                              QColor(0x55, 0x55, 0x55)};
    // In the order of Thumb0 to Thumb6 in the list above; the loop pairs each with the colour at
    // the same index.
    const char* thumbs[] = {"cat_inv", "cat_blank", "cat_cal", "cat_lab",
                            "cat_bc",  "cat_own",   "cat_mug"};
    for (int i = 0; i < 7; ++i)
        Thumbnail(colours[i]).save(Path(QStringLiteral("qvdata/drvth/%1.png").arg(thumbs[i])));
    Thumbnail(Qt::darkCyan).save(Path("qvdata/drvth/inv_garden.png"));
    // Landscape, so that thumbnails of both orientations occur.
    Thumbnail(Qt::darkMagenta, {150, 106}).save(Path("qvdata/drvth/inv_party.png"));
    Thumbnail(Qt::darkBlue, {150, 90}).save(Path("qvdata/drvth/bc_wave_th.png"));
    Thumbnail(Qt::darkBlue, {600, 360}).save(Path("qvdata/drv/bc_wave.png"));
    WriteTemplate(Path("qvdata/drv/inv_garden.lqd"), QStringLiteral("Gartenfest"));
    // The design exists although its thumbnail does not, so the thumbnail alone is what is
    // missing.
    WriteTemplate(Path("qvdata/drv/inv_missing.lqd"), QStringLiteral("Ohne Bild"));
    WriteTemplate(Path("qvdata/drv/inv_party.lqd"), QStringLiteral("Party"), 297, 210);
    WriteTemplate(Path("qvdata/drv/userdrv/Brief.lqd"), QStringLiteral("Brief"));
    WriteTemplate(Path("qvdata/drv/userdrv/anmeldung.lqd"), QStringLiteral("Anmeldung"));
    // Starts with the right magic, but a space stands at offset 9 where the version byte belongs,
    // so there is no preview to find.
    WriteFile(Path("qvdata/drv/userdrv/kaputt.lqd"), "tirvan AG broken");
    WriteTemplate(Path("qvdata/drv/FotoTassen/Tasse.lqd"), QStringLiteral("Tasse"), 200, 95);
    WriteLabelTemplate(Path("qvdata/drv/labels/LP4711.lqd"));
    // The empty pages, upright and across. Choosing the blank page category gives leer.jpg.
    Thumbnail(Qt::white, {210, 297}).save(Path("qvdata/drv/leer.jpg"));
    Thumbnail(Qt::white, {297, 210}).save(Path("qvdata/drv/leerquer.jpg"));
}

QString CatalogueFixture::Path(const QString& relative) const {
    return m_install.path(relative);
}

bool CatalogueFixture::WriteCategoryList(const QString& text) {
    // Written as Latin-1, so characters outside it are lost.
    return WriteFile(Path("qvcomposer.cfg"), text.toLatin1());
}

bool CatalogueFixture::WriteTemplate(const QString& path, const QString& text, double width,
                                     double height) {
    qv::CDesignPage page;
    page.SetPageSize(width, height);
    page.AddText(text, QStringLiteral("Arial"), 0, 12, 20, 30, 0, 0, 0x202020);
    // After the text, so the preview shows it, and before Save, so the file can carry it. Save
    // returns 0 on success.
    page.RenderPreview();
    return page.Save(path) == 0;
}

bool CatalogueFixture::WriteLabelTemplate(const QString& path) {
    qv::CDesignPage page;
    auto sheet = std::make_unique<qv::CSheetItem>();
    // Filled in before the move below, after which the page owns the item and `sheet` is empty.
    sheet->m_para.setProductCode(QStringLiteral("LP4711"));
    sheet->m_para.setProductDescription(QStringLiteral("Visitenkarten 85 x 54"));
    page.AddItem(std::move(sheet));
    // Takes no argument and works on the page, so the sheet item has to be on it by now.
    page.ApplyLabelSheet();
    page.AddText(QStringLiteral("Name"), QStringLiteral("Arial"), 0, 6, 20, 20, 0, 0, 0);
    page.RenderPreview();
    return page.Save(path) == 0;
}

QImage CatalogueFixture::Thumbnail(QColor color, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.setPen(QPen(color.darker(160), 4));
    // A pen 4 wide reaches 2 pixels to either side of the line. At width 120 the lines lie at 2
    // and 2 + 115 = 117, so the frame stays inside the image.
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    return image;
}
