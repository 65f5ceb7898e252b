// The printer and page-setup dialogs, answered the way a person would.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTimer>

#include "PressFixture.h"

TEST_F(PressTest, PrinterDialogSelectsAnotherPrinter) {
    onDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("qvpress-printer"));
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        EXPECT_NE(printers, nullptr);
        if (!printers) return int(QDialog::Rejected);
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF-margins")));
        dialog.accept();
        return dialog.result();
    });
    std::uint32_t result = 0;
    engine->SetupPrinter(&result);
    EXPECT_EQ(result, IQVPressing::kSetupOk);
    double ox = 0;
    engine->get_dblOffsetX(&ox);
    EXPECT_NEAR(ox, 12 * 25.4 / 72, 0.01);  // the new printer's offsets
    std::int16_t format = 0;
    engine->put_PageFormat(1);  // the orientation is set on the selected printer
    engine->get_dblOffsetX(&ox);
    EXPECT_NEAR(ox, 12 * 25.4 / 72, 0.01);
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 1);

    onDialog([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    engine->SetupPrinter(&result);
    EXPECT_EQ(result, IQVPressing::kSetupCancelled);
    engine->get_dblOffsetX(&ox);
    EXPECT_NEAR(ox, 12 * 25.4 / 72, 0.01);  // cancelling keeps the printer
}

TEST_F(PressTest, PageSetupDialogTakesMarginsAndOrientation) {
    engine->SetMargins(12, 13, 14, 15);
    onDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("qvpress-pagesetup"));
        // The page-setup dialog hands its values over in exec(): run it, and
        // let a person's clicks arrive once it is up.
        QTimer::singleShot(0, &dialog, [&dialog] {
            auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
            EXPECT_NE(landscape, nullptr);
            if (landscape) landscape->click();
            dialog.accept();
        });
        return dialog.exec();
    });
    engine->SetupPage();
    double l = 0, t = 0, r = 0, b = 0;
    engine->GetMargins(&l, &t, &r, &b);
    // The margins come back as the dialog had them (turned with the paper).
    EXPECT_EQ(l + t + r + b, 12 + 13 + 14 + 15) << l << " " << t << " " << r << " " << b;
    std::int16_t format = 0;
    engine->get_PageFormat(&format);
    EXPECT_EQ(format, 2);
    double w = 0, h = 0;
    engine->GetPageSize(&w, &h);
    EXPECT_EQ(w, 297);
    EXPECT_EQ(h, 210);
}
