#include "MessageCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace qvnotices {
namespace {

struct Entry {
    std::uint32_t id;
    const char16_t* text;
};

// Sorted by number. The texts are shown to users as they stand here; the
// spelling is part of what other programs and their documentation show.
constexpr Entry kEntries[] = {
    {9001, u"Please insert a diskette in drive A:."},
    {9002, u"Please insert a CD-Rom into the CD-Rom drive."},
    {9003, u"Please insert a memorycard."},
    {9004,
     u"Error reading from the diskdrive. Please check, if the diskette has been inserted "
     u"correctly."},
    {9005,
     u"Error reading from the cd-romdrive. Please check, if the CD-Rom has been inserted "
     u"correctly."},
    {9006, u"Error reading the memorycard. Please check, if the card has been inserted correctly."},
    {9007, u"No CD-Rom device found. The function cannot be used."},
    {9008, u"No device for memorycards found. The function cannot be used."},
    {9009, u"There is no scannerdriver installed. The function cannot be used."},
    {9010, u"No driver for digitalcameras installed. The function cannot be used."},
    {9011, u"Switch on the scanner and put the image on the scanner."},
    {9012,
     u"Connect your camera to the PC and switch it on. Enable the transfermode of your camera.\n"},
    {9013,
     u"Cannot establish a connection to the scanner. Please check if it is switch on and connected "
     u"to your PC."},
    {9014,
     u"Cannot establish a connection to your camera. Please check if it is switched on and "
     u"connected to your PC."},
    {9100, u"Are you shure you want to quit ?"},
    {9102,
     u"vesko's lumetrion does not run with a resolution of less than 800x600 pixels. Please change "
     u"the displaysettings of your PC."},
    {9105,
     u"Select an image with the left mousebutton. To select several images, press also the button "
     u"Strg on your keyboard."},
    {9106, u"Please define the basepoint first, this function cannot work without a basepoint."},
    {9107, u"Are you shure, that you want to delete the selected image(s) ?"},
    {9108,
     u"No image can be deleted, because\nyou did not select any image.\nPlease select the images "
     u"that you want tp delete by using the left mousebutton."},
    {9109, u"You did not select a file.\nPlease select a file first."},
    {9110, u"The slideshow has finished.\nDo you want to start it again ?"},
    {9111, u"You have made changes to the image.\nDo you want to save it ?"},
    {9112, u"No image is currently loaded.\nPlease load an image first."},
    {9113, u"Printing error.\nCheck yur printer please."},
    {9114, u"No images are currently loaed.\nWe cannot save anything."},
    {9115,
     u"vesko's lumetrion needs a colodepth of at least 16 Bit (high color).\nPlease change the "
     u"colordepth of your displaysettings to a higher value."},
    {9116, u"Error when loading a file.\nThe process will be cancelled."},
    {9117,
     u"The password is wrong.\nThe image cannot be opened.\nDo You want to enter the password "
     u"again ?"},
    {9118, u"Error creating a MP3 decoder !"},
    {9119, u"Error openeing the MP3-outputchannel !"},
    {9120, u"Error creating the inputobject for MP3 !"},
    {9121, u"Error : cannot open inputchannel."},
    {9122, u"You have made changes to the slideshow.\nDo you want to save yur changes ?"},
    {9123, u"This file has been already loaded."},
    {9124, u"Load a slideshow first."},
    {9125, u"Wrong fileformat or wrong filename !"},
    {9126, u"You have made changes to the current image.\nDo you want to save it ?"},
    {9127, u"File cannot be created !"},
    {9128, u"You did not enter a subject !\nShall the e-mail be send anyway ?"},
    {9129, u"Attention: You did not enter a recipent !"},
    {9130, u"Error sending the e-mail."},
    {9131, u"Error sending number:"},
    {9132, u"Do you want to save your text to the image ?"},
    {9133, u"The folder bin\\tmp cannot be found or created !"},
    {9134, u"The folder Emaildata cannot be found or created!"},
    {9135, u"No printer installed.\nPrinting functions cannot be used !"},
    {9136,
     u"The angle is out of range. The allowed range is fomr -20° to 20 ° from the horizontal or "
     u"vertical axes."},
    {9137, u"There is nothing in the clipboard."},
    {9138, u"Deleting temporary file has been finished."},
    {9139, u"You have made changes to the printlayout.\nDo you want to save your changes ?"},
    {9140, u"The printlyouot is empty. It cannot be saved. Enter at least one text or one image."},
    {9141, u"This folder does not contain printlayouts. The folder cannot be changed."},
    {9142, u"This functino foes not work on encrypted images."},
    {9143, u"The selelected adresses will be deleted. Are you shure ?"},
    {9144, u"The mainmemory is full.\nWe cannot load more images."},
    {9145, u"The mainmemory "},
    {9146,
     u"The mainmemory is full.\nAll other images will be stored on the harddisk, but not loaded to "
     u"memory."},
    {9147, u"No CD-Recorder device found."},
    {9148, u"Your CD-recorder does not support CD-RWs."},
    {9149, u"Warning:\nAll data on the CD will be destroyed.\nAre you shure ?"},
    {9150, u"The CD has been erased !"},
    {9152, u"No text or image is currently selected.\nPlease select an image or text first."},
    {9153, u"The recording has been finished successfully."},
    {9154, u"GIF-File could not be converted"},
    {9155, u"TIF-File could not be converted."},
    {9156, u"Please select only one image !"},
    {9157,
     u"An e-mail is currently being send.\r\n Please wait until this process has been finished."},
    {9158,
     u"Currently e-mails are downloaded from the server.\r\n Please wait until this process has "
     u"been finished."},
    {9160, u"Downloading is in progress. Do you want to quit ?"},
    {9161, u"Currently an e-mail is sent ! Do you really want to quit ?"},
    {9162,
     u"You haven't configured your internetconnection yet.\r\nPlease click on the menu options and "
     u"the on account."},
    {9163, u"An error occurred when sending the e-mail."},
    {9164, u"An error occurred during download operation."},
    {9165, u"This function has not been released yet."},
    {9166, u"You did not enter a recipent."},
    {9167, u"You did not enter a subject."},
    {9168, u"Select the files first, that you want to save."},
    {9169,
     u"The existing file is writeprotected !\r\nPlease save the attachment to another "
     u"directory\r\nor use a different name."},
    {9170, u"This file may contain viruses.\r\n Open anyway ?"},
    {9174, u"Cannot access file."},
    {9175, u"Cannot calculate filesize."},
    {9176, u"Error when loading the image."},
    {9177, u"Caluclation cannot be done, because temp-path is not available."},
    {9178, u"Error searching internet-connections."},
    {9181, u"Select an address from the list first."},
    {9182, u"This address already exists."},
    {9183,
     u"You did not enter a name or prename.\r\nPlease enter a name or press \"discard changes\"."},
    {9196,
     u"Beim Laden des Videos ist ein Fehler aufgetreten.\nDas Video kann nicht angezeigt werden."},
    {9197, u"Calculation finished."},
    {9198, u"Your printer has still not been calibrated. Do you still want to print ?"},
    {9201, u"Sind Sie sicher, dass Sie alle\nBilder aus der Bestellliste entfernen möchten ?"},
    {9202,
     u"Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit "
     u"genügend Platz ein."},
    {9203, u"Fehler beim Schreiben auf die Speicherkarte."},
    {9204, u"Die Bestellung wurde erfolgreich gespeichert."},
    {9205, u"Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt."},
    {9206,
     u"Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen die Bestellung lieber auf eine CD "
     u"zu brennen.\n\nSoll die Bestellung trotzdem per E-Mail erfolgen ?"},
    {9210,
     u"Sie haben keine Bilder oder Videoclips ausgewählt.\nBitte wählen Sie mindestens ein Bild "
     u"aus."},
    {9211,
     u"Sie haben kein Bild markiert.\nBitte markieren Sie in der linken Liste zuerst ein Bild "
     u"bevor Sie Bearbeitungsfunktionen anwenden."},
    {9212, u"Es gibt keine Änderungen, die rückgängig gemacht werden können."},
    {9213, u"Sie haben das Bild bisher\nnicht verändert."},
    {9214,
     u"Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder mit der linken Maustaste "
     u"und gedrückter Strg-Taste an."},
    {9215,
     u"Es ist ein Problem beim CD-Brennen aufgetreten.\nAls nächstes zeigen wir Ihnen "
     u"Informationen zur Behebung von\nCD-Brennproblemen an !"},
};

constexpr bool sortedById() {
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (kEntries[i - 1].id >= kEntries[i].id) return false;
    return true;
}
static_assert(sortedById(), "catalogue entries must be sorted by number");

}  // namespace

std::optional<QString> MessageCatalogue::text(std::uint32_t id) {
    const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                                     [](const Entry& e, std::uint32_t n) { return e.id < n; });
    if (it == std::end(kEntries) || it->id != id) return std::nullopt;
    return QString::fromUtf16(it->text);
}

std::vector<std::uint32_t> MessageCatalogue::numbers() {
    std::vector<std::uint32_t> out;
    out.reserve(std::size(kEntries));
    for (const Entry& e : kEntries) out.push_back(e.id);
    return out;
}

}  // namespace qvnotices
