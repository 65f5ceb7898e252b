// Pictures of the editing dialogs as users see them (saved beside the build
// for a look), and a check that each has room for all its controls.
#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>

#include "TestPaths.h"
#include "editing/CalendarSheet.h"
#include "editing/Choosers.h"
#include "editing/ImagePropertiesDialog.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextPropertiesDialog.h"

using namespace qv;

namespace {
void Save(QWidget& w, const QString& name) {
    w.show();
    w.adjustSize();
    const QString dir = qv::testing::binDir() + QStringLiteral("/../screenshots/editing");
    // mkpath makes missing parent folders too and succeeds when the folder exists, so repeated
    // runs replace the old pictures.
    QDir().mkpath(dir);
    const QImage shot = w.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // A picture narrower than the minimum hint would mean squeezed or cut-off controls; only the
    // width is compared.
    EXPECT_GE(shot.width(), w.minimumSizeHint().width());
    shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
}  // namespace

TEST(DialogLook, EveryDialogIsSavedAsAPicture) {
    CTextEntryDialog entry(QStringLiteral("Happy Birthday\r\ndear Anna"), {});
    Save(entry, QStringLiteral("text-entry"));
    TextProperties tp;
    tp.text = QStringLiteral("Happy Birthday");
    CTextPropertiesDialog props(tp);
    Save(props, QStringLiteral("text-properties"));
    ImageProperties ip;
    ip.pictureWidth = 1600;
    ip.pictureHeight = 1200;
    CImagePropertiesDialog image(ip, {});
    Save(image, QStringLiteral("image-properties"));
    // No button is pressed here, so the plain choosers are not asked for anything and only satisfy
    // the constructor.
    CChoosers choosers;
    CCalendarSheet sheet(CalendarProperties{}, choosers);
    for (int i = 0; i < 3; ++i) {
        sheet.Pages()->setCurrentIndex(i);
        // File names count from 1 while tab indexes count from 0: index 0 is saved as
        // calendar-page1.
        Save(sheet, QStringLiteral("calendar-page%1").arg(i + 1));
    }
}
