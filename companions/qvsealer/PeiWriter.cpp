// qvpeiwrite: seals a picture into a ".pei" container, for tests and fixtures.
//   qvpeiwrite PICTURE OUTPUT.pei [KEY] < password
// The password is read from the first line of standard input (never from the
// command line, where other users could see it).
#include <cstdio>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "SealerCipher.h"
#include "imaging/Bitmap.h"
#include "imaging/ImageFile.h"
#include "imaging/PeiContainer.h"

// Exit status 1 stands for bad usage, key or password, 2 for a picture that cannot be loaded,
// enciphered or encoded, and 4 for an output that cannot be written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The count includes the program name, so 3 means no KEY was given.
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: qvpeiwrite PICTURE OUTPUT.pei [KEY] < password\n");
        return 1;
    }
    std::string line;
    // At end of input the line stays empty and is refused below as an empty password.
    std::getline(std::cin, line);
    const QString password = QString::fromStdString(line);
    bool keyOk = true;
    // toInt() clears keyOk when KEY is not a number; with the default it stays true.
    const int key = args.size() == 4 ? args[3].toInt(&keyOk) : 7919;
    if (!keyOk || key == 0 || password.isEmpty() || password.size() > 10) {
        std::fprintf(
            stderr,
            "qvpeiwrite: the key must be a non-zero number and the password 1 to 10 characters\n");
        return 1;
    }
    qv::Bitmap bitmap;
    const qv::ImageStatus loaded = qv::ImageFile::load(args[1], bitmap, qv::LoadOptions{24});
    if (!loaded.ok()) {
        std::fprintf(stderr, "qvpeiwrite: %s\n", qPrintable(loaded.reason));
        return 2;
    }
    QImage picture = bitmap.image().convertToFormat(QImage::Format_RGB32);
    // Enciphering comes before encoding, so the encoded image holds scrambled pixels. The
    // dimensions do not change and can still go into the container.
    if (!qv::sealer::applyCipher(picture, password.toLatin1())) {
        std::fprintf(stderr, "qvpeiwrite: libsodium could not start\n");
        return 2;
    }
    QByteArray png;
    const qv::ImageStatus encoded =
        qv::ImageFile::saveToMemory(png, qv::Bitmap(picture, 24), 75, 24);
    if (!encoded.ok()) {
        std::fprintf(stderr, "qvpeiwrite: %s\n", qPrintable(encoded.reason));
        return 2;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves an existing output as it was.
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(qv::PeiContainer::build(png, picture.width(), picture.height(), password, key)) <
            0 ||
        !out.commit()) {
        std::fprintf(stderr, "qvpeiwrite: %s cannot be written\n", qPrintable(args[2]));
        return 4;
    }
    return 0;
}
