// Makes the suite's sponsor and tip content from the sources in this folder:
// the sponsor pictures (drawn here) in their container, the sponsor settings,
// the pages of the page libraries (with a resource list each, compiled by rcc
// afterwards), a short sponsor video and a sponsor sound. The same sources
// always give the same bytes.
//
//   qvpromocontent OUTPUT_DIR
//     OUTPUT_DIR/install/...      files laid into the program folder as they are
//     OUTPUT_DIR/pages/<lib>/...  pages and <lib>.qrc of each page library
#include <cmath>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "MediaWriters.h"
#include "PromoContainer.h"
#include "TipPages.h"

namespace qvpromocontent {
namespace {

// Root of everything written. main() sets it before the first writer runs, since writeFile()
// resolves each relative path against it.
QString outRoot;

// Creates missing parent folders, replaces an existing file and returns false after a message on
// stderr. The writers pass that false up to main(), which turns it into the exit code.
bool writeFile(const QString& relative, const QByteArray& bytes) {
    const QString path = QDir(outRoot).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, so the number of bytes written is compared with the
    // number asked for.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "qvpromocontent: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---- sponsors ------------------------------------------------------------

struct Sponsor {
    const char* name;
    const char* slogan;
    QColor top, bottom, accent;
    // Selects the case in drawMotif(); a number without a case there draws nothing.
    int motif;  // 0 paper, 1 paint drops, 2 labels, 3 sun
};

// The order matters: writeContainer() stores the pictures in this order, the sponsor pages refer
// to entries 0 and 2 by index, and writeLocalPages() takes the accent of entry 3. Insert or move
// an entry only together with those places and the settings in writeSponsorSettings().
const Sponsor kSponsors[] = {
    {"Papierwerk Lindner", "Feine Papiere & Karton", QColor(245, 238, 220), QColor(214, 196, 160),
     QColor(120, 80, 40), 0},
    {"Farbklecks", "Druckerei seit 1998", QColor(255, 255, 255), QColor(200, 225, 250),
     QColor(200, 40, 90), 1},
    {"Etikettenhaus Nord", "Etiketten für jeden Zweck", QColor(225, 245, 235),
     QColor(150, 205, 180), QColor(20, 100, 80), 2},
    {"Fotostudio Sonnenblick", "Ihre schönsten Momente", QColor(255, 240, 200),
     QColor(250, 180, 90), QColor(170, 70, 10), 3},
};

// Draws one motif scaled to the box, so the same code serves the still pictures and the smaller
// video frames. Only the paint drops use the phase, and they ignore the accent because their
// colours are fixed. The outer save and restore give the caller back its pen, brush and render
// hints.
void drawMotif(QPainter& p, int motif, const QColor& accent, QRectF box, double phase = 0) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (motif) {
        case 0:  // a fanned stack of sheets
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(box.center());
                // The four sheets turn about the box centre by -18, -6, 6 and 18 degrees, which
                // makes the fan symmetrical. The inner save and restore keep these rotations from
                // adding up.
                p.rotate(-18 + i * 12);
                QRectF sheet(-box.width() * 0.28, -box.height() * 0.36, box.width() * 0.56,
                             box.height() * 0.72);
                p.setPen(QPen(accent.darker(120), 2));
                p.setBrush(QColor::fromHsv(38, 20 + i * 18, 252 - i * 4));
                p.drawRect(sheet);
                p.restore();
            }
            break;
        case 1: {  // paint drops falling on a sheet
            const QColor colours[] = {QColor(230, 40, 90), QColor(40, 150, 230),
                                      QColor(250, 200, 30), QColor(60, 190, 90)};
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(box.left(), box.bottom() - box.height() * 0.22, box.width(),
                              box.height() * 0.22));
            for (int i = 0; i < 4; ++i) {
                const double x = box.left() + box.width() * (0.2 + 0.2 * i);
                // The offset of 0.27 staggers the drops and fmod brings each back to the top after
                // a full fall. With phase 0.35 the four values are 0.35, 0.62, 0.89 and 0.16.
                const double fall = std::fmod(phase + i * 0.27, 1.0);
                // The fall covers three quarters of the height, ending just above the sheet, whose
                // top edge lies at 0.78 of the box height.
                const double y = box.top() + box.height() * 0.75 * fall;
                const double r = box.width() * 0.07;
                QPainterPath drop;
                drop.moveTo(x, y - 2 * r);
                drop.quadTo(x + r * 1.2, y, x, y + r);
                drop.quadTo(x - r * 1.2, y, x, y - 2 * r);
                p.setBrush(colours[i]);
                p.drawPath(drop);
                // The splash on the sheet does not depend on the phase, so it stays in place while
                // its drop moves. Its half width grows from 0.6 r for the first drop to 1.05 r for
                // the last.
                p.drawEllipse(QPointF(x, box.bottom() - box.height() * 0.1), r * (0.6 + i * 0.15),
                              r * 0.35);
            }
            break;
        }
        case 2:  // a label sheet with rounded labels
            p.setPen(QPen(accent, 2));
            p.setBrush(Qt::white);
            p.drawRect(box.adjusted(box.width() * 0.12, 0, -box.width() * 0.12, 0));
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 2; ++c) {
                    // The fractions keep the grid inside the sheet, which spans 0.12 to 0.88 of
                    // the width: the columns start at 0.18 and 0.52, so the second ends at 0.82.
                    // The last row ends at 0.945 of the height.
                    QRectF label(box.left() + box.width() * (0.18 + c * 0.34),
                                 box.top() + box.height() * (0.06 + r * 0.235), box.width() * 0.3,
                                 box.height() * 0.18);
                    // Gives each label its own hue, from 0 for the first to 280 for the eighth.
                    // The modulo would matter only with more than nine labels, as a hue has to
                    // stay below 360.
                    p.setBrush(QColor::fromHsv((r * 2 + c) * 40 % 360, 60, 245));
                    p.drawRoundedRect(label, 6, 6);
                }
            break;
        case 3: {  // a sun over hills
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 210, 40));
            const QPointF c(box.center().x(), box.top() + box.height() * 0.42);
            const double r = box.width() * 0.2;
            for (int i = 0; i < 12; ++i) {
                p.save();
                p.translate(c);
                p.rotate(i * 30);
                // A ray runs from 1.2 r to 1.7 r above the origin, which leaves a gap to the disc
                // of radius r. Twelve turns of 30 degrees close the circle.
                p.drawRect(QRectF(-3, -r * 1.7, 6, r * 0.5));
                p.restore();
            }
            p.drawEllipse(c, r, r);
            p.setBrush(QColor(90, 160, 60));
            QPainterPath hills;
            // The hills are painted after the sun, so they would cover it wherever the two
            // overlap. The path starts and ends in the bottom corners to fill the ground below the
            // curve.
            hills.moveTo(box.bottomLeft());
            hills.cubicTo(box.left() + box.width() * 0.3, box.bottom() - box.height() * 0.4,
                          box.left() + box.width() * 0.6, box.bottom() - box.height() * 0.05,
                          box.right(), box.bottom() - box.height() * 0.3);
            hills.lineTo(box.bottomRight());
            hills.closeSubpath();
            p.drawPath(hills);
            break;
        }
    }
    p.restore();
}

// Composes one sponsor picture from top to bottom: gradient, motif, name, slogan and finally the
// frame, which goes on top of whatever reaches the edge.
QImage sponsorPicture(const Sponsor& s) {
    QImage image(300, 380, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillRect(image.rect(), g);
    // The phase spreads the paint drops over different heights; the other motifs take no notice of
    // it.
    drawMotif(p, s.motif, s.accent, QRectF(50, 40, 200, 200), 0.35);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Sizes are set in pixels, not points, so the text keeps its proportion to the fixed 300 by
    // 380 image whatever the screen resolution is.
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(s.accent);
    p.drawText(QRect(10, 250, 280, 80), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8(s.name));
    font.setBold(false);
    font.setPixelSize(19);
    p.setFont(font);
    p.setPen(s.accent.darker(130));
    p.drawText(QRect(10, 328, 280, 40), Qt::AlignCenter, QString::fromUtf8(s.slogan));
    p.setPen(QPen(s.accent, 4));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so a 4-pixel line reaches 2 pixels outwards. The inset
    // keeps that half inside the image instead of having it cut off.
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    return image;
}

// Encodes all sponsor pictures before writing, so a picture that cannot be encoded leaves no
// half-filled container behind. Position i in the container belongs to kSponsors[i].
bool writeContainer() {
    std::vector<qvpromoimages::StoredPicture> pictures;
    for (const Sponsor& s : kSponsors) {
        qvpromoimages::StoredPicture stored;
        if (!qvpromoimages::PromoContainer::encode(qv::Bitmap(sponsorPicture(s)), stored))
            return false;
        pictures.push_back(stored);
    }
    return writeFile(QStringLiteral("install/qvdata/advimg.dat"),
                     qvpromoimages::PromoContainer::serialize(pictures));
}

// The numbered sections follow the order of kSponsors. The names in them must match what the other
// writers produce: the two .htm pages come from the sp00001 library, the .avi from writeVideo()
// and the .wav from writeSound(). Renaming a file there means changing it here as well.
bool writeSponsorSettings() {
    // Windows line ends: the file is a Windows profile file.
    const QByteArray ini =
        "[ADVCLICK]\r\nIMAGEMAX=5003\r\nLASTIMAGE=5000\r\nACTIVE=1\r\n\r\n"
        "[1001]\r\nTYPE=0\r\nDLLNAME=sp00001.htm\r\nURL=papierwerk.htm\r\n\r\n"
        "[1002]\r\nTYPE=1\r\nDLLNAME=farbklecks.avi\r\nURL=0\r\n\r\n"
        "[1003]\r\nTYPE=0\r\nDLLNAME=sp00001.htm\r\nURL=etikettenhaus.htm\r\n\r\n"
        "[1004]\r\nTYPE=2\r\nDLLNAME=sonnenblick.wav\r\nURL=0\r\n";
    return writeFile(QStringLiteral("install/htmdat/htmlctrlurl.ini"), ini);
}

// Renders 24 frames, which at 8 frames per second play for 3 seconds, and packs them as JPEG
// pictures of quality 75.
bool writeVideo() {
    QList<QImage> frames;
    const int count = 24;
    for (int i = 0; i < count; ++i) {
        QImage frame(240, 180, QImage::Format_RGB32);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 180);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(200, 225, 250));
        p.fillRect(frame.rect(), g);
        // The phase runs from 0 to 23/24. A frame 24 would have phase 1, which fmod turns into the
        // picture of phase 0, so the video repeats without a jump.
        drawMotif(p, 1, QColor(200, 40, 90), QRectF(20, 10, 200, 130), double(i) / count);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(QColor(200, 40, 90));
        p.drawText(QRect(0, 142, 240, 34), Qt::AlignCenter, QStringLiteral("Farbklecks Druckerei"));
        frames.append(frame);
    }
    return writeFile(QStringLiteral("install/qvdata/vids/farbklecks.avi"),
                     motionJpegAvi(frames, 8, 75));
}

bool writeSound() {
    // A three-note chime (C6, E6, G6), each note fading out.
    const int rate = 22050;
    const double notes[] = {1046.5, 1318.5, 1568.0};
    // Room for 1.3 seconds, 28665 samples. All start at silence because the notes are added onto
    // what is already there.
    QList<qint16> samples(int(rate * 1.3), 0);
    for (int n = 0; n < 3; ++n) {
        // Each note begins 0.18 seconds after the one before and sounds to the end of the buffer,
        // so later notes overlap the fading earlier ones.
        const int start = int(rate * 0.18 * n);
        for (int i = start; i < samples.size(); ++i) {
            const double t = double(i - start) / rate;
            // The decay leaves about 2 percent of a note after one second. At a quarter of full
            // scale each, three notes together stay below 0.75, or about 24575.
            const double v = 0.25 * std::exp(-4.0 * t) * std::sin(2 * M_PI * notes[n] * t);
            // The bound guards the conversion to 16 bits, should louder or additional notes push
            // the sum past the range.
            samples[i] = qint16(std::clamp(samples[i] + v * 32767.0, -32767.0, 32767.0));
        }
    }
    return writeFile(QStringLiteral("install/qvdata/sounds/sonnenblick.wav"),
                     waveFile(samples, rate));
}

// ---- pages ---------------------------------------------------------------

QString escape(const char* text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

// Fills the common page frame. The title is escaped here, but the body goes in as HTML, so callers
// must escape plain text before they put it into the body. The accent is a CSS colour for the
// header.
QByteArray page(const QString& title, const QString& body, const QString& accent) {
    const QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n"
        "<title>%1</title>\n<style>\n"
        "body{font-family:'DejaVu "
        "Sans',Verdana,sans-serif;margin:0;background:#faf7ef;color:#2b2b2b}\n"
        "header{background:%3;color:#fff;padding:14px "
        "24px;display:flex;justify-content:space-between;align-items:center}\n"
        "header h1{font-size:22px;margin:0}\n"
        "header a{color:#fff;text-decoration:none;border:1px solid "
        "#fff;border-radius:4px;padding:4px 10px;margin-left:8px}\n"
        "main{max-width:760px;margin:24px auto;padding:0 24px;line-height:1.5}\n"
        "li{margin:8px 0}\n.card{background:#fff;border-radius:8px;padding:16px 20px;box-shadow:0 "
        "1px 4px #0002;margin:14px 0}\n"
        "footer{color:#777;font-size:12px;text-align:center;margin:30px}\n"
        "</style></head><body>\n<header><h1>%1</h1><nav><a "
        "href=\"javascript:history.back()\">Zurück</a>"
        "<a href=\"app:ok\">Schließen</a></nav></header>\n<main>\n%2\n</main>\n"
        "<footer>lumetrion &middot; tirvan AG</footer>\n</body></html>\n");
    // Passing all three values in one call replaces the markers in a single pass, so a percent
    // sign followed by a digit inside the title or body is not taken for a marker.
    return html.arg(title.toHtmlEscaped(), body, accent).toUtf8();
}

// Collects the pages of one library while they are written. The name serves as the folder under
// pages and as the base name of the resource list.
struct Library {
    QString name;
    QStringList files;
};

// Notes the file for the resource list and writes it at once. The name is noted even if writing
// fails, which does no harm as callers then give up before finishLibrary().
bool addPage(Library& lib, const QString& file, const QByteArray& html) {
    lib.files << file;
    return writeFile(QStringLiteral("pages/%1/%2").arg(lib.name, file), html);
}

// Writes the resource list from the names gathered so far, so it has to come after the last
// addPage() of the library. Entries are bare file names because the list lies in the same folder
// as its pages.
bool finishLibrary(const Library& lib) {
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    for (const QString& f : lib.files) qrc += QStringLiteral("    <file>%1</file>\n").arg(f);
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    return writeFile(QStringLiteral("pages/%1/%1.qrc").arg(lib.name), qrc.toUtf8());
}

// Builds one library per tip category and one page per entry in it, each with the category's
// introduction above its own tips.
bool writeTipLibraries() {
    const QString accents[] = {"#b5651d", "#2e7d32", "#1565c0", "#6a1b9a", "#c62828",
                               "#ef6c00", "#00838f", "#37474f", "#0277bd"};
    // Position of the category, used to pick its colour. There are nine colours, so a tenth
    // category needs another entry in the list above.
    int c = 0;
    for (const TipCategory& cat : kTipCategories) {
        Library lib{QString::fromLatin1(cat.library), {}};
        for (const TipPage& p : cat.pages) {
            // Introduction and title are escaped here because page() inserts the body unchanged.
            QString body = QStringLiteral("<p>%1</p>\n<div class=\"card\"><h2>%2</h2><ul>\n")
                               .arg(escape(cat.intro), escape(p.title));
            for (const char* tip : p.tips) body += QStringLiteral("<li>%1</li>\n").arg(escape(tip));
            body += QStringLiteral("</ul></div>\n");
            if (!addPage(lib, QString::fromLatin1(p.file),
                         page(QString::fromUtf8(cat.title) + QStringLiteral(": ") +
                                  QString::fromUtf8(p.title),
                              body, accents[c])))
                return false;
        }
        if (!finishLibrary(lib)) return false;
        ++c;
    }
    return true;
}

// Writes the libraries that do not come from the tip categories alone. It stops at the first
// failure; libraries finished before that stay on disk.
bool writeOtherLibraries() {
    Library maker{QStringLiteral("veveroru"), {}};
    if (!addPage(
            maker, QStringLiteral("tirvan.htm"),
            page(QStringLiteral("tirvan AG"),
                 QStringLiteral(
                     "<p>Die tirvan AG entwickelt lumetrion, die Werkstatt für Karten, "
                     "Visitenkarten, Etiketten, CD-Hüllen, Kalender und Fototassen.</p>"
                     "<div class=\"card\"><h2>Unser Ziel</h2><p>Schöne Drucksachen in sechs "
                     "Schritten: Kategorie, Vorlage, Text, Fotos, Speichern, Drucken.</p></div>"),
                 QStringLiteral("#8d6e63"))) ||
        !finishLibrary(maker))
        return false;

    Library abc{QStringLiteral("qvabc"), {}};
    QString cats;
    // Links each category to its first page, so every category needs at least one page.
    for (const TipCategory& cat : kTipCategories)
        cats += QStringLiteral("<li><a href=\"qrc:/%1/%2\">%3</a></li>\n")
                    .arg(QString::fromLatin1(cat.library), QString::fromLatin1(cat.pages[0].file),
                         escape(cat.title));
    if (!addPage(abc, QStringLiteral("index.htm"),
                 page(QStringLiteral("Willkommen bei lumetrion"),
                      QStringLiteral("<p>Hier finden Sie Tipps rund um Computer, Internet und "
                                     "Ihre Drucksachen.</p><div class=\"card\"><h2>Tipps nach "
                                     "Themen</h2><ul>\n%1</ul></div>")
                          .arg(cats),
                      QStringLiteral("#e0a000"))) ||
        !finishLibrary(abc))
        return false;

    Library ten{QStringLiteral("qv10tipps"), {}};
    const char* tips[] = {
        "Beginnen Sie mit einer Vorlage und ändern Sie nur, was Sie brauchen.",
        "Ziehen Sie Texte und Bilder mit der Maus an ihren Platz.",
        "Mit Rückgängig nehmen Sie jeden Schritt zurück.",
        "Speichern Sie Ihren Entwurf, bevor Sie drucken.",
        "Drucken Sie Etiketten zuerst auf Normalpapier zur Probe.",
        "Die Lupe zeigt Feinheiten in voller Größe.",
        "Eigene Fotos bringen Ihre Karten zum Leuchten.",
        "Kalender gibt es für jeden Monat des Jahres.",
        "Per E-Mail verschicken Sie Ihren Entwurf als Bild.",
        "Im Druckschritt wählen Sie, welche Etiketten eines Bogens bedruckt werden."};
    QString list = QStringLiteral("<div class=\"card\"><ol>\n");
    // The list is numbered by the browser, so the order of the array is the order the reader sees.
    for (const char* t : tips) list += QStringLiteral("<li>%1</li>\n").arg(escape(t));
    list += QStringLiteral("</ol></div>");
    if (!addPage(ten, QStringLiteral("index.htm"),
                 page(QStringLiteral("10 Tipps für lumetrion"), list, QStringLiteral("#2e7d32"))) ||
        !finishLibrary(ten))
        return false;

    Library help{QStringLiteral("qvhelp"), {}};
    if (!addPage(help, QStringLiteral("browser_help1.htm"),
                 page(QStringLiteral("Hilfe zum Internetbrowser"),
                      QStringLiteral(
                          "<div class=\"card\"><h2>Seiten aufrufen</h2><p>Tippen Sie eine Adresse "
                          "in das Feld \"Internet-Adresse\" und drücken Sie die Eingabetaste. "
                          "Adressen, die Sie getippt haben, bietet die Liste des Feldes wieder "
                          "an.</p></div><div class=\"card\"><h2>Tipps</h2><p>Die Schaltflächen der "
                          "Leiste rechts öffnen unsere Tipps nach Themen.</p></div>"
                          "<div class=\"card\"><h2>Tasten</h2><ul><li>Alt+Pfeil links: zurück</li>"
                          "<li>Alt+Pfeil rechts: vor</li><li>F5: neu laden</li><li>Esc: "
                          "anhalten</li><li>F11: Vollbild, Strg+Alt+Umschalt+S: zurück zur "
                          "normalen Ansicht</li></ul></div>"),
                      QStringLiteral("#455a64"))) ||
        !finishLibrary(help))
        return false;

    Library sponsors{QStringLiteral("sp00001"), {}};
    const struct {
        const char* file;
        // Index into kSponsors, or -1 for the page that belongs to no single sponsor and so gets a
        // general title and a neutral colour.
        int sponsor;
        const char* text;
    } pages[] = {
        {"papierwerk.htm", 0,
         "Seit drei Generationen schöpfen wir Papiere für besondere Anlässe: Büttenpapier, "
         "Naturkarton und Umschläge in vielen Farben. Alle Sorten laufen durch gängige Drucker."},
        {"etikettenhaus.htm", 2,
         "Etikettenbögen in allen Größen: für Ordner, Gläser, CDs und Adressen. Unsere Bögen "
         "passen zu den Vorlagen von lumetrion."},
        {"index.htm", -1,
         "Diese Partner unterstützen lumetrion. Klicken Sie auf ein Bild in der "
         "Leiste rechts, um mehr zu erfahren."},
    };
    for (const auto& p : pages) {
        const QString title = p.sponsor < 0 ? QStringLiteral("Unsere Partner")
                                            : QString::fromUtf8(kSponsors[p.sponsor].name);
        // name() gives the colour as #rrggbb, the form the style sheet needs: QColor(120, 80, 40)
        // becomes #785028.
        const QString accent =
            p.sponsor < 0 ? QStringLiteral("#455a64") : kSponsors[p.sponsor].accent.name();
        if (!addPage(sponsors, QString::fromLatin1(p.file),
                     page(title,
                          QStringLiteral("<div class=\"card\"><p>%1</p></div>").arg(escape(p.text)),
                          accent)))
            return false;
    }
    return finishLibrary(sponsors);
}

// Writes loose pages straight into the program folder, without a resource list. The sponsor list
// is built from kSponsors and so follows changes there, while the partner page has its name and
// text written out.
bool writeLocalPages() {
    QString list;
    for (const Sponsor& s : kSponsors)
        list +=
            QStringLiteral("<li><b>%1</b> &ndash; %2</li>\n").arg(escape(s.name), escape(s.slogan));
    return writeFile(QStringLiteral("install/htmdat/Sponsoren.html"),
                     page(QStringLiteral("Unsere Sponsoren"),
                          QStringLiteral("<div class=\"card\"><ul>\n%1</ul></div>").arg(list),
                          QStringLiteral("#455a64"))) &&
           writeFile(QStringLiteral("install/htmdat/partner.html"),
                     page(QStringLiteral("Fotostudio Sonnenblick"),
                          QStringLiteral("<div class=\"card\"><p>Porträts, Familienbilder und "
                                         "Passfotos &ndash; und auf Wunsch gleich als Karte "
                                         "gestaltet.</p></div>"),
                          kSponsors[3].accent.name())) &&
           writeFile(QStringLiteral("install/qvdata/delinfo.htm"),
                     page(QStringLiteral("Aufräumen"),
                          QStringLiteral("<div class=\"card\"><p>Die gewählten Daten werden "
                                         "gelöscht. Einen Augenblick bitte &hellip;</p></div>"),
                          QStringLiteral("#607d8b")));
}

}  // namespace
}  // namespace qvpromocontent

int main(int argc, char** argv) {
    // Text drawing needs the application object even though no window opens. Creating it first
    // also lets Qt take its own options, such as -platform, out of argv before the arguments are
    // counted.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvpromocontent OUTPUT_DIR\n");
        return 2;
    }
    using namespace qvpromocontent;
    outRoot = QString::fromLocal8Bit(argv[1]);
    // The chain stops at the first writer that fails, leaving the files already written. The exit
    // code is 1 then, and 2 for wrong usage.
    const bool ok = writeContainer() && writeSponsorSettings() && writeVideo() && writeSound() &&
                    writeTipLibraries() && writeOtherLibraries() && writeLocalPages();
    return ok ? 0 : 1;
}
