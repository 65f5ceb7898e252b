/*
 * Keeps a table of numbered message texts compiled into the program and answers from it what a
 * number says, how serious it is and which numbers exist. The text lookup is a binary search, so
 * the table has to ascend strictly by number, which is verified during compilation. The severity
 * comes from two separate number lists rather than from the table, so a new message that is not
 * plain information needs an entry in both places. The data is constant and the calls need no
 * order, but the wording returned depends on the translators installed in the application at the
 * time of the call.
 */
#include "MessageCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCoreApplication>

namespace qvnotices {
namespace {

// One row of the table. It is a plain aggregate of a number and a pointer to a string literal,
// which lets the whole table be constexpr and be examined at compile time. A QString member would
// not allow that, and it would also fix the wording before a translator could be consulted.
struct Entry {
    // Search key of the binary search. It must be unique, and gaps are allowed: 9100 is followed
    // directly by 9102.
    std::uint32_t id;
    // Points to a literal with static lifetime, so nothing has to be freed. The literal is also
    // the key under which Qt looks up the translation: changing even one character here, a
    // spelling included, detaches the message from its translations until the catalogues carry the
    // new source text too. Some literals hold umlauts or a degree sign, so the file has to stay
    // UTF-8 encoded for them to be displayed and matched correctly.
    const char* text;  // UTF-8
};

// Sorted by number. The texts stand here as the suite has always shown them
// (and shows them under the C locale); the catalogues in translations/ give
// their English and German forms.
constexpr Entry kEntries[] = {
    {9001, QT_TRANSLATE_NOOP("MessageCatalogue", "Please insert a diskette in drive A:.")},
    {9002, QT_TRANSLATE_NOOP("MessageCatalogue", "Please insert a CD-Rom into the CD-Rom drive.")},
    {9003, QT_TRANSLATE_NOOP("MessageCatalogue", "Please insert a memorycard.")},
    {9004, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "Error reading from the diskdrive. Please check, if the diskette has been inserted "
               "correctly.")},
    {9005, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "Error reading from the cd-romdrive. Please check, if the CD-Rom has been inserted "
               "correctly.")},
    {9006,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Error reading the memorycard. Please check, if the card has been inserted correctly.")},
    {9007,
     QT_TRANSLATE_NOOP("MessageCatalogue", "No CD-Rom device found. The function cannot be used.")},
    {9008, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "No device for memorycards found. The function cannot be used.")},
    {9009, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "There is no scannerdriver installed. The function cannot be used.")},
    {9010,
     QT_TRANSLATE_NOOP("MessageCatalogue",
                       "No driver for digitalcameras installed. The function cannot be used.")},
    {9011, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Switch on the scanner and put the image on the scanner.")},
    {9012, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Connect your camera to the PC and switch it on. Enable the "
                             "transfermode of your camera.\n")},
    {9013, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Cannot establish a connection to the scanner. Please check if it is "
                             "switch on and connected "
                             "to your PC.")},
    {9014,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Cannot establish a connection to your camera. Please check if it is switched on and "
         "connected to your PC.")},
    {9100, QT_TRANSLATE_NOOP("MessageCatalogue", "Are you shure you want to quit ?")},
    {9102, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "vesko's lumetrion does not run with a resolution of less than "
                             "800x600 pixels. Please change "
                             "the displaysettings of your PC.")},
    {9105, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Select an image with the left mousebutton. To select several images, "
                             "press also the button "
                             "Strg on your keyboard.")},
    {9106,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Please define the basepoint first, this function cannot work without a basepoint.")},
    {9107, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Are you shure, that you want to delete the selected image(s) ?")},
    {9108, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "No image can be deleted, because\nyou did not select any "
                             "image.\nPlease select the images "
                             "that you want tp delete by using the left mousebutton.")},
    {9109, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "You did not select a file.\nPlease select a file first.")},
    {9110, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "The slideshow has finished.\nDo you want to start it again ?")},
    {9111, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "You have made changes to the image.\nDo you want to save it ?")},
    {9112, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "No image is currently loaded.\nPlease load an image first.")},
    {9113, QT_TRANSLATE_NOOP("MessageCatalogue", "Printing error.\nCheck yur printer please.")},
    {9114, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "No images are currently loaed.\nWe cannot save anything.")},
    {9115,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "vesko's lumetrion needs a colodepth of at least 16 Bit (high color).\nPlease change the "
         "colordepth of your displaysettings to a higher value.")},
    {9116, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Error when loading a file.\nThe process will be cancelled.")},
    {9117,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "The password is wrong.\nThe image cannot be opened.\nDo You want to enter the password "
         "again ?")},
    {9118, QT_TRANSLATE_NOOP("MessageCatalogue", "Error creating a MP3 decoder !")},
    {9119, QT_TRANSLATE_NOOP("MessageCatalogue", "Error openeing the MP3-outputchannel !")},
    {9120, QT_TRANSLATE_NOOP("MessageCatalogue", "Error creating the inputobject for MP3 !")},
    {9121, QT_TRANSLATE_NOOP("MessageCatalogue", "Error : cannot open inputchannel.")},
    {9122, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "You have made changes to the slideshow.\nDo you want to save yur changes ?")},
    {9123, QT_TRANSLATE_NOOP("MessageCatalogue", "This file has been already loaded.")},
    {9124, QT_TRANSLATE_NOOP("MessageCatalogue", "Load a slideshow first.")},
    {9125, QT_TRANSLATE_NOOP("MessageCatalogue", "Wrong fileformat or wrong filename !")},
    {9126,
     QT_TRANSLATE_NOOP("MessageCatalogue",
                       "You have made changes to the current image.\nDo you want to save it ?")},
    {9127, QT_TRANSLATE_NOOP("MessageCatalogue", "File cannot be created !")},
    {9128, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "You did not enter a subject !\nShall the e-mail be send anyway ?")},
    {9129, QT_TRANSLATE_NOOP("MessageCatalogue", "Attention: You did not enter a recipent !")},
    {9130, QT_TRANSLATE_NOOP("MessageCatalogue", "Error sending the e-mail.")},
    {9131, QT_TRANSLATE_NOOP("MessageCatalogue", "Error sending number:")},
    {9132, QT_TRANSLATE_NOOP("MessageCatalogue", "Do you want to save your text to the image ?")},
    {9133,
     QT_TRANSLATE_NOOP("MessageCatalogue", "The folder bin\\tmp cannot be found or created !")},
    {9134,
     QT_TRANSLATE_NOOP("MessageCatalogue", "The folder Emaildata cannot be found or created!")},
    {9135, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "No printer installed.\nPrinting functions cannot be used !")},
    {9136,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "The angle is out of range. The allowed range is fomr -20° to 20 ° from the horizontal or "
         "vertical axes.")},
    {9137, QT_TRANSLATE_NOOP("MessageCatalogue", "There is nothing in the clipboard.")},
    {9138, QT_TRANSLATE_NOOP("MessageCatalogue", "Deleting temporary file has been finished.")},
    {9139, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "You have made changes to the printlayout.\nDo you want to save your changes ?")},
    {9140,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "The printlyouot is empty. It cannot be saved. Enter at least one text or one image.")},
    {9141,
     QT_TRANSLATE_NOOP("MessageCatalogue",
                       "This folder does not contain printlayouts. The folder cannot be changed.")},
    {9142,
     QT_TRANSLATE_NOOP("MessageCatalogue", "This functino foes not work on encrypted images.")},
    {9143, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "The selelected adresses will be deleted. Are you shure ?")},
    {9144,
     QT_TRANSLATE_NOOP("MessageCatalogue", "The mainmemory is full.\nWe cannot load more images.")},
    {9145, QT_TRANSLATE_NOOP("MessageCatalogue", "The mainmemory ")},
    {9146, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "The mainmemory is full.\nAll other images will be stored on the "
                             "harddisk, but not loaded to "
                             "memory.")},
    {9147, QT_TRANSLATE_NOOP("MessageCatalogue", "No CD-Recorder device found.")},
    {9148, QT_TRANSLATE_NOOP("MessageCatalogue", "Your CD-recorder does not support CD-RWs.")},
    {9149, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Warning:\nAll data on the CD will be destroyed.\nAre you shure ?")},
    {9150, QT_TRANSLATE_NOOP("MessageCatalogue", "The CD has been erased !")},
    {9152, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "No text or image is currently selected.\nPlease select an image or text first.")},
    {9153, QT_TRANSLATE_NOOP("MessageCatalogue", "The recording has been finished successfully.")},
    {9154, QT_TRANSLATE_NOOP("MessageCatalogue", "GIF-File could not be converted")},
    {9155, QT_TRANSLATE_NOOP("MessageCatalogue", "TIF-File could not be converted.")},
    {9156, QT_TRANSLATE_NOOP("MessageCatalogue", "Please select only one image !")},
    {9157, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "An e-mail is currently being send.\r\n Please wait until this "
                             "process has been finished.")},
    {9158,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Currently e-mails are downloaded from the server.\r\n Please wait until this process has "
         "been finished.")},
    {9160,
     QT_TRANSLATE_NOOP("MessageCatalogue", "Downloading is in progress. Do you want to quit ?")},
    {9161, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Currently an e-mail is sent ! Do you really want to quit ?")},
    {9162, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "You haven't configured your internetconnection yet.\r\nPlease click "
                             "on the menu options and "
                             "the on account.")},
    {9163, QT_TRANSLATE_NOOP("MessageCatalogue", "An error occurred when sending the e-mail.")},
    {9164, QT_TRANSLATE_NOOP("MessageCatalogue", "An error occurred during download operation.")},
    {9165, QT_TRANSLATE_NOOP("MessageCatalogue", "This function has not been released yet.")},
    {9166, QT_TRANSLATE_NOOP("MessageCatalogue", "You did not enter a recipent.")},
    {9167, QT_TRANSLATE_NOOP("MessageCatalogue", "You did not enter a subject.")},
    {9168, QT_TRANSLATE_NOOP("MessageCatalogue", "Select the files first, that you want to save.")},
    {9169, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "The existing file is writeprotected !\r\nPlease save the attachment to another "
               "directory\r\nor use a different name.")},
    {9170,
     QT_TRANSLATE_NOOP("MessageCatalogue", "This file may contain viruses.\r\n Open anyway ?")},
    {9174, QT_TRANSLATE_NOOP("MessageCatalogue", "Cannot access file.")},
    {9175, QT_TRANSLATE_NOOP("MessageCatalogue", "Cannot calculate filesize.")},
    {9176, QT_TRANSLATE_NOOP("MessageCatalogue", "Error when loading the image.")},
    {9177, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Caluclation cannot be done, because temp-path is not available.")},
    {9178, QT_TRANSLATE_NOOP("MessageCatalogue", "Error searching internet-connections.")},
    {9181, QT_TRANSLATE_NOOP("MessageCatalogue", "Select an address from the list first.")},
    {9182, QT_TRANSLATE_NOOP("MessageCatalogue", "This address already exists.")},
    {9183, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "You did not enter a name or prename.\r\nPlease enter a name or press "
                             "\"discard changes\".")},
    {9196, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Beim Laden des Videos ist ein Fehler aufgetreten.\nDas Video kann "
                             "nicht angezeigt werden.")},
    {9197, QT_TRANSLATE_NOOP("MessageCatalogue", "Calculation finished.")},
    {9198,
     QT_TRANSLATE_NOOP("MessageCatalogue",
                       "Your printer has still not been calibrated. Do you still want to print ?")},
    {9201, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "Sind Sie sicher, dass Sie alle\nBilder aus der Bestellliste entfernen möchten ?")},
    {9202,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit "
         "genügend Platz ein.")},
    {9203, QT_TRANSLATE_NOOP("MessageCatalogue", "Fehler beim Schreiben auf die Speicherkarte.")},
    {9204, QT_TRANSLATE_NOOP("MessageCatalogue", "Die Bestellung wurde erfolgreich gespeichert.")},
    {9205, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt.")},
    {9206, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen die "
                             "Bestellung lieber auf eine CD "
                             "zu brennen.\n\nSoll die Bestellung trotzdem per E-Mail erfolgen ?")},
    {9210,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Sie haben keine Bilder oder Videoclips ausgewählt.\nBitte wählen Sie mindestens ein Bild "
         "aus.")},
    {9211,
     QT_TRANSLATE_NOOP(
         "MessageCatalogue",
         "Sie haben kein Bild markiert.\nBitte markieren Sie in der linken Liste zuerst ein Bild "
         "bevor Sie Bearbeitungsfunktionen anwenden.")},
    {9212, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Es gibt keine Änderungen, die rückgängig gemacht werden können.")},
    {9213, QT_TRANSLATE_NOOP("MessageCatalogue", "Sie haben das Bild bisher\nnicht verändert.")},
    {9214, QT_TRANSLATE_NOOP("MessageCatalogue",
                             "Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder "
                             "mit der linken Maustaste "
                             "und gedrückter Strg-Taste an.")},
    {9215, QT_TRANSLATE_NOOP(
               "MessageCatalogue",
               "Es ist ein Problem beim CD-Brennen aufgetreten.\nAls nächstes zeigen wir Ihnen "
               "Informationen zur Behebung von\nCD-Brennproblemen an !")},
};

// Tells whether the numbers in kEntries ascend strictly. Each row is compared with its
// predecessor, and equality counts as a failure too, so a duplicate number is caught as well as a
// misplaced one. If 9101 were inserted after 9102, the comparison 9102 >= 9101 would hold and the
// result would be false. With 9101 between 9100 and 9102, both comparisons fail and the loop goes
// on.
constexpr bool sortedById() {
    // Starts at 1 because every step looks back at i - 1; from 0 the unsigned index would wrap
    // round. A table with a single row skips the loop and counts as sorted.
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (kEntries[i - 1].id >= kEntries[i].id) return false;
    return true;
}
// Turns a wrong order into a build error instead of a message that cannot be found at run time.
// Both text(), whose binary search relies on the order, and numbers(), which promises ascending
// numbers without sorting, depend on it. Only the table is covered: the number lists below are
// searched from front to back and would work in any order. kFirst and kLast in the header are
// separate constants equal to the first and last number here, so a row added before 9001 or after
// 9215 means changing them as well.
static_assert(sortedById(), "catalogue entries must be sorted by number");

// Messages that report a failure.
constexpr std::uint32_t kErrors[] = {9004, 9005, 9006, 9113, 9116, 9118, 9119, 9120, 9121, 9125,
                                     9127, 9130, 9131, 9133, 9134, 9144, 9154, 9155, 9163, 9164,
                                     9174, 9175, 9176, 9177, 9178, 9196, 9203, 9215};
// Messages about something missing, or that the user must do first.
constexpr std::uint32_t kWarnings[] = {
    9007, 9008, 9009, 9010, 9013, 9014, 9102, 9106, 9108, 9109, 9112, 9114, 9115, 9123, 9124,
    9129, 9135, 9136, 9140, 9141, 9142, 9146, 9147, 9148, 9149, 9152, 9156, 9157, 9158, 9162,
    9165, 9166, 9167, 9168, 9169, 9181, 9182, 9183, 9202, 9205, 9210, 9211, 9214};

// Taking the array by reference keeps its length in the type, so N is deduced for each list and a
// number can be added without updating a count. A plain pointer parameter would lose the length,
// and std::begin and std::end could not be used on it.
template <std::size_t N>
bool listed(const std::uint32_t (&list)[N], std::uint32_t id) {
    // A linear search is enough for lists of a few dozen numbers, and it asks nothing of their
    // order. It gives the end of the list when nothing matches, hence the comparison with
    // std::end.
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

}  // namespace

// Sorts a number into one of three kinds by asking the two lists in turn. For example, 9144 is in
// kErrors and gives Error; 9146 is not there but is in kWarnings and gives Warning; 9197 is in
// neither and gives Information. The table itself is not consulted, so a number without a text,
// such as 9101, also gives Information. To find out whether a message exists, use text() or
// numbers() instead. MessageKind::Question is not returned from here.
qv::MessageKind MessageCatalogue::kind(std::uint32_t id) {
    // Errors are asked first, so a number entered in both lists would count as an error. The lists
    // share no number at present, and keeping them disjoint keeps the result independent of this
    // order.
    if (listed(kErrors, id)) return qv::MessageKind::Error;
    if (listed(kWarnings, id)) return qv::MessageKind::Warning;
    // The fallback also takes in the messages that ask something, such as 9100, and those that
    // report success, such as 9204. A new failure message therefore shows up as mere information
    // until its number is added to kErrors.
    return qv::MessageKind::Information;
}

// Looks up the number by binary search and translates the literal found. The literal's layout is
// kept: line breaks stay as "\n" or "\r\n", and 9145 keeps its trailing space, so code that
// displays or joins the texts has to deal with both. An unknown number yields an empty optional
// rather than an empty string, which a caller must check before using the value.
std::optional<QString> MessageCatalogue::text(std::uint32_t id) {
    // Finds the first row whose number is not below id. The lambda compares a row with a bare
    // number, so no dummy Entry has to be built for the search. For 9102 it stops at that very
    // row; for 9101, which has no row, it stops at 9102 as well.
    const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                                     [](const Entry& e, std::uint32_t n) { return e.id < n; });
    // The search gives a position, not a match, so both tests are needed. For 9300 it returns the
    // end, which must not be dereferenced, and the first test has to stand before the second for
    // that reason. For 9101 it points at 9102, and for 9000 at 9001; there the comparison of the
    // numbers rejects the row.
    if (it == std::end(kEntries) || it->id != id) return std::nullopt;
    // The context has to be the same string as in the QT_TRANSLATE_NOOP calls of the table. That
    // macro only marks a literal for extraction and leaves the bare text behind, so the context
    // must be given again here. Translating on each call rather than once lets a translator
    // installed later take effect with the next call. If no translator knows the text, Qt returns
    // the literal itself, which is why 9201 then appears in German.
    return QCoreApplication::translate("MessageCatalogue", it->text);
}

// Builds a new list on every call, which the caller owns and may change freely. The order is
// simply that of the table, and the gaps in the numbering stay out: 9100 is followed by 9102.
// Every number returned here therefore has a text.
std::vector<std::uint32_t> MessageCatalogue::numbers() {
    std::vector<std::uint32_t> out;
    // The final length is known, so one allocation is enough and push_back does not have to move
    // the elements.
    out.reserve(std::size(kEntries));
    for (const Entry& e : kEntries) out.push_back(e.id);
    return out;
}

}  // namespace qvnotices
