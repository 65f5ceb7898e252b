/*
 * Turns a section of the sponsor settings into a SponsorClick that says what to open; the opening
 * itself is left to the caller. PromoBarWidget asks clicksActive first, then decide, which falls
 * back to Kind::None when a needed file name or address comes out empty.
 */
#include "SponsorClick.h"

#include "platform/FileNames.h"
#include "web/PageLibrary.h"

namespace qvpromobar {

bool SponsorClick::clicksActive(const SponsorIni& ini) {
    return ini.value(QStringLiteral("ADVCLICK"), QStringLiteral("ACTIVE"), QStringLiteral("1")) !=
           QLatin1String("0");
}

SponsorClick SponsorClick::decide(const SponsorIni& ini, std::int32_t section, bool browserLayout,
                                  const QString& programDir) {
    const QString name = QString::number(section);
    const int type = ini.value(name, QStringLiteral("TYPE"), QStringLiteral("0")).toInt();
    const QString dllName = ini.value(name, QStringLiteral("DLLNAME"), QStringLiteral("0"));
    const QString url = ini.value(name, QStringLiteral("URL"), QStringLiteral("0"));

    SponsorClick click;
    click.section = section;
    // Empty when DLLNAME is no plain name or there is no program folder; the branches below turn
    // an empty result into Kind::None.
    const auto mediaFile = [&](const char* folder) {
        if (!SponsorIni::isPlainName(dllName) || programDir.isEmpty()) return QString();
        return qv::FileNames::resolveNoCase(qv::FileNames::join(
            qv::FileNames::join(programDir, QString::fromLatin1(folder)), dllName));
    };
    // In this layout every TYPE other than 0 means a video, so 2 opens one here but a sound in the
    // other layouts.
    if (browserLayout) {
        if (type == 0) {
            click.address = qv::web::PageLibrary::openPage(programDir, dllName, url);
            click.kind = click.address.isEmpty() ? Kind::None : Kind::Address;
            return click;
        }
        click.file = mediaFile("qvdata/vids");
        click.kind = click.file.isEmpty() ? Kind::None : Kind::Video;
        return click;
    }
    if (type == 0) {
        click.kind = Kind::InfoPage;
    } else if (type == 1) {
        click.file = mediaFile("qvdata/vids");
        click.kind = click.file.isEmpty() ? Kind::None : Kind::Video;
    } else {
        click.file = mediaFile("qvdata/sounds");
        click.kind = click.file.isEmpty() ? Kind::None : Kind::Sound;
    }
    return click;
}

}  // namespace qvpromobar
