/*
 * Holds the table of commands and checks the words after a command's name against one row of it.
 * The same rows drive the parser and the usage texts, so an option added to a row is both accepted
 * and listed in the help; the command's own code must still ask for it by name. FindCommand gives
 * the row that ParseCommand and CommandUsage take, and the ParsedCommand keeps a pointer to it.
 * Texts lie in the table as untranslated literals and are translated only when a message or usage
 * text is put together.
 */
#include "CommandLine.h"

#include <string_view>

#include <QCoreApplication>
#include <QTextStream>

namespace qvbatch {

namespace {

// The null value name makes this a flag. ParseCommand knows it by the name "help" and sets
// ParsedCommand::help instead of adding it to the flags; CommandUsage knows it by the same name
// and shows "-h" beside it.
constexpr OptionSpec kHelpOption{"help", nullptr,
                                 QT_TRANSLATE_NOOP("qvbatch", "show this help and exit")};
// Shared by render and print. RunPrint combines it with a terminal check, so the flag matters only
// when standard error goes to a file or a pipe.
constexpr OptionSpec kProgressOption{
    "progress", nullptr,
    QT_TRANSLATE_NOOP("qvbatch", "show progress on standard error even when it is not a terminal")};

// Builds the rows by position: name, positional arguments, options, summary, details. Option names
// are plain strings that the commands repeat, as in command.has("merge"); a name changed here but
// not there compiles and simply reads as not given.
std::vector<CommandSpec> MakeCommands() {
    // The order of the rows is the order in the program's usage, and the order of a row's options
    // is the order in its help. Limits and defaults named in the help are only text: the parser
    // stores values unread, and the commands check them and supply the defaults.
    return {
        {"info",
         {"FILE.lqd"},
         {{"compact", nullptr, QT_TRANSLATE_NOOP("qvbatch", "write the JSON on one line")},
          kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "print a template as JSON"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "Writes the template's format version, page size, output rectangle, label\n"
             "multiples, design objects and layout items as a JSON object on standard\n"
             "output. Field names are those of the design model (m_dX, m_dHeight, ...);\n"
             "colours are 0x00BBGGRR numbers; pictures appear as their width and height\n"
             "as the file stores them (their pixels are not decoded, so a damaged picture\n"
             "still shows its stored size). The output rectangle is the one render uses\n"
             "by default: the whole page.")},
        {"render",
         {"FILE.lqd", "OUT"},
         {{"dpi", "N",
           QT_TRANSLATE_NOOP("qvbatch", "resolution in dots per inch, 1-4800 (default 150)")},
          {"trim", nullptr, QT_TRANSLATE_NOOP("qvbatch", "cut away uniform borders")},
          {"keep-outside", nullptr,
           QT_TRANSLATE_NOOP("qvbatch", "keep what lies outside the labels of a label sheet")},
          {"lines-on-top", nullptr,
           QT_TRANSLATE_NOOP("qvbatch", "draw the line objects again over everything")},
          {"out-rect", "L,T,R,B",
           QT_TRANSLATE_NOOP("qvbatch", "area to render in millimetres (default: the whole page)")},
          {"multi-label", "FIRST-LAST",
           QT_TRANSLATE_NOOP("qvbatch", "repeat the design in labels FIRST to LAST of the sheet")},
          {"quality", "Q",
           QT_TRANSLATE_NOOP(
               "qvbatch", "JPEG and JPEG 2000 quality, 0-100 (default: JPEG best, JPEG 2000 80)")},
          {"merge", "LIST",
           QT_TRANSLATE_NOOP("qvbatch",
                             "address labels: one record of LIST (CSV or vCard) per label, one "
                             "picture per sheet")},
          kProgressOption,
          kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "render a template into a picture or PDF file"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "The picture type follows OUT's extension: .png, .bmp, .jpg (.jpeg), .tif\n"
             "(.tiff), .pcx, .iff, .j2k or .psd; pictures are saved at 24 bits per pixel.\n"
             "OUT.pdf is a PDF file of the area's size with the texts as text and the\n"
             "photos at their own resolution, laid out as the picture at --dpi would be.\n"
             "The page is rendered at 25.8 mm to the inch, so an A4 page at 150 dpi gives\n"
             "1220 x 1726 pixels. On a label sheet everything outside the labels is white\n"
             "unless --keep-outside is given.\n\n"
             "With --merge the «fields» of the texts (field names of LIST in guillemets,\n"
             "as «Name» «Ort») are filled from one record per label, from the first label\n"
             "of --multi-label (default 1) on, and each sheet is written as OUT with its\n"
             "number before the extension (labels-1.png, labels-2.png, ...).")},
        {"preview",
         {"FILE.lqd", "OUT.png"},
         {kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "write the preview picture stored in a template"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "The preview is the small picture (150 pixels on its longer side) saved with\n"
             "every template. The picture type follows OUT's extension, as for render.")},
        {"csv",
         {"IN.csv", "OUTDIR"},
         {{"utf8", nullptr,
           QT_TRANSLATE_NOOP("qvbatch", "read the list as UTF-8 (default: Windows-1252)")},
          kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "make label templates from a label-product list"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "Writes one template per product line, named after the product code, into\n"
             "OUTDIR (created when missing), and prints the number of templates written.\n"
             "Lines that give no template are reported on standard error. When a template\n"
             "cannot be saved the run stops there with the template file's result code.")},
        {"products",
         {},
         {{"search", "TEXT",
           QT_TRANSLATE_NOOP("qvbatch",
                             "only products whose code, maker, description, size or kind hold "
                             "every word of TEXT")},
          {"json", nullptr, QT_TRANSLATE_NOOP("qvbatch", "write the products as a JSON array")},
          {"folder", "DIR",
           QT_TRANSLATE_NOOP("qvbatch",
                             "list the label templates of DIR (default: the installation's)")},
          kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "list the installed label products"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "Lists the label templates of the installation's label folder, one line each:\n"
             "product code, maker (for the products of the label database), label size and\n"
             "description, sorted by maker and code. --search keeps the products that hold\n"
             "every word of TEXT in any case; a size matches as \"70 x 37\", \"70x37\" or\n"
             "\"70 × 37\". --json gives each product's file, texts and sheet geometry in\n"
             "millimetres.")},
        {"print",
         {"FILE.lqd"},
         {{"printer", "NAME",
           QT_TRANSLATE_NOOP("qvbatch", "print on this printer (default: the system's default)")},
          {"pdf", "OUT.pdf",
           QT_TRANSLATE_NOOP("qvbatch", "write the job into a PDF file on A4 instead of printing")},
          {"quality", "low|normal|high|excellent",
           QT_TRANSLATE_NOOP("qvbatch", "150, 200, 300 or 400 dpi (default: high)")},
          {"first", "N",
           QT_TRANSLATE_NOOP("qvbatch", "first label of the sheet to fill (default 1)")},
          {"count", "K",
           QT_TRANSLATE_NOOP("qvbatch", "number of labels to fill (default: the whole sheet)")},
          {"no-arrange", nullptr,
           QT_TRANSLATE_NOOP("qvbatch",
                             "print the design once, without repeating it in the labels")},
          {"merge", "LIST",
           QT_TRANSLATE_NOOP("qvbatch",
                             "address labels: one record of LIST (CSV or vCard) per label, as many "
                             "sheets as needed")},
          {"mirror", nullptr,
           QT_TRANSLATE_NOOP("qvbatch", "print the page mirrored left to right")},
          kProgressOption,
          kHelpOption},
         QT_TRANSLATE_NOOP("qvbatch", "print a template"),
         QT_TRANSLATE_NOOP(
             "qvbatch",
             "Renders the printable area (the page inside the printer's margins) at the\n"
             "quality's resolution, repeats the design in the chosen labels of a label\n"
             "sheet, and prints it at the design's own size on the printer's paper, in\n"
             "landscape when the picture is wider than high, else in portrait, with the\n"
             "printer's calibration. A range that runs past the last label is shortened\n"
             "to fit. Needs an installation with the printing engine registered, except\n"
             "with --pdf, which needs no printer: the whole page goes onto A4 paper\n"
             "printable to its edges.\n\n"
             "With --merge LIST (a CSV file with the field names in its first line, any\n"
             "usual delimiter, UTF-8 or Windows-1252, or a vCard file) the «fields» of the\n"
             "texts are filled from one record per label, from label --first on and on\n"
             "as many sheets as the list needs, all in one job; a field left empty leaves\n"
             "no blank line. Records that cannot be read are reported with their line.")},
    };
}

// Goes through UTF-8 so that texts beyond ASCII survive, and gives arg() the QString it needs for
// names from the table.
QString Wrap(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

// The table is built on the first call and lives until the program ends. Pointers into it, from
// FindCommand or in ParsedCommand::spec, therefore stay valid for the whole run.
const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands = MakeCommands();
    return commands;
}

// Compares the exact name, case included, so "Print" finds nothing and gives null. The loop
// variable must stay a reference: the address returned is that of the table's entry, not of a copy
// that ends with the loop.
const CommandSpec* FindCommand(const QString& name) {
    for (const CommandSpec& c : Commands())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

// Goes through the words once, sorting them into positional arguments, flags and values, and
// counts the positional ones at the end, since options may stand before, between or after them.
// The result is cleared first but may be partly filled on failure, so it is to be used only after
// true. It stores the address of `spec`, which must outlive it.
bool ParseCommand(const CommandSpec& spec, const QStringList& args, ParsedCommand* out,
                  QString* error) {
    *out = ParsedCommand{};
    out->spec = &spec;
    // Prepared once because each error below ends with it. It is appended after arg() has filled
    // the message, so the user's words and this hint do not mix.
    const QString context =
        QCoreApplication::translate("qvbatch", " (see 'qvbatch %1 --help')").arg(Wrap(spec.name));
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        // A lone "-" counts as a positional argument, and so does an empty word, which does not
        // start with a dash.
        if (optionsEnded || !word.startsWith('-') || word == QLatin1String("-")) {
            out->positional << word;
            continue;
        }
        // From here on words are taken as they are, so a file named "-x.lqd" can be given as "--
        // -x.lqd". A second "--" is caught by the test above and becomes a positional argument
        // itself.
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after a help request, so an unknown option later in the line is still an
        // error.
        if (word == QLatin1String("-h")) {
            out->help = true;
            continue;
        }
        // "-h" is the one short option; other words with a single dash, such as "-dpi", end here
        // instead of being split into letters.
        if (!word.startsWith(QLatin1String("--"))) {
            *error =
                QCoreApplication::translate("qvbatch", "unknown option '%1'").arg(word) + context;
            return false;
        }
        // Only the first '=' separates name and value. For "--dpi=300" eq is 5, so the name is the
        // 3 characters from position 2, "dpi"; without '=' the length -1 takes the rest of the
        // word. "--search=a=b" gives the value "a=b".
        const int eq = word.indexOf('=');
        const QString name = word.mid(2, eq < 0 ? -1 : eq - 2);
        const OptionSpec* option = nullptr;
        for (const OptionSpec& o : spec.options)
            if (name == QLatin1String(o.name)) option = &o;
        if (!option) {
            *error =
                QCoreApplication::translate("qvbatch", "unknown option '--%1'").arg(name) + context;
            return false;
        }
        // Flags end here; what follows deals with options that take a value. A null valueName is
        // the only mark that tells the two apart.
        if (!option->valueName) {
            // Refused even with nothing after the sign, as in "--trim=", so that "--trim=no" is
            // not taken for the flag being set.
            if (eq >= 0) {
                *error = QCoreApplication::translate("qvbatch", "option '--%1' takes no value")
                             .arg(name) +
                         context;
                return false;
            }
            // Help is kept only in its own field; has("help") stays false.
            if (name == QLatin1String("help"))
                out->help = true;
            else
                out->flags.insert(name);
            continue;
        }
        // "--printer=" stores an empty value under its name. The option then counts as given, and
        // the command has to decide whether an empty text will do. A repeated option replaces the
        // earlier value.
        if (eq >= 0) {
            out->values.insert(name, word.mid(eq + 1));
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like, so "--out-rect -5,0,70,37" works with
            // its leading dash. Raising i keeps that word from being read again as an argument.
            out->values.insert(name, args[++i]);
        } else {
            *error = QCoreApplication::translate("qvbatch", "option '--%1' needs a value %2")
                         .arg(name, Wrap(option->valueName)) +
                     context;
            return false;
        }
    }
    // Must come before the counting, or "qvbatch print --help" would fail for want of a file. With
    // help set, the positional list may be too short, so it must not be indexed before the flag is
    // tested.
    if (out->help) return true;
    const int wanted = int(spec.arguments.size());
    // The number of words present is also the index of the first missing name: "render a.lqd" has
    // 1 of 2, so arguments[1] gives "missing OUT".
    if (out->positional.size() < wanted) {
        *error = QCoreApplication::translate("qvbatch", "missing %1")
                     .arg(Wrap(spec.arguments[std::size_t(out->positional.size())])) +
                 context;
        return false;
    }
    // Names the first word too many: "info a.lqd b.lqd" wants 1, so positional[1], "b.lqd", is
    // reported. Past this test the count is exact, which lets the commands index their arguments
    // without checking.
    if (out->positional.size() > wanted) {
        *error = QCoreApplication::translate("qvbatch", "unexpected argument '%1'")
                     .arg(out->positional[wanted]) +
                 context;
        return false;
    }
    return true;
}

// Joins a fixed head, one line per table row and a fixed tail. Only the middle part follows the
// table by itself.
QString ProgramUsage() {
    QString text;
    QTextStream s(&text);
    s << QCoreApplication::translate("qvbatch",
                                     "Usage: qvbatch COMMAND [OPTION]... ARGUMENT...\n"
                                     "       qvbatch --help | --version\n"
                                     "Works on lumetrion design templates (.lqd) without a "
                                     "window.\n\n"
                                     "Commands:\n");
    // Names are padded to 10 columns, so the summaries line up at column 12 after the indent. The
    // longest name, "products", has 8 letters; one of 10 or more would run into its summary.
    for (const CommandSpec& c : Commands())
        s << "  " << QString::fromUtf8(c.name).leftJustified(10)
          << QCoreApplication::translate("qvbatch", c.summary) << '\n';
    // The statuses repeat those of the ExitStatus enum in words, so a change there has to be made
    // here too. The text is one translation key: changing a letter of it loses its translations.
    s << "\n"
      << QCoreApplication::translate(
             "qvbatch",
             "Options:\n"
             "  -h, --help     show this help and exit ('qvbatch COMMAND --help' for a command)\n"
             "  --version      show the version and exit\n\n"
             "Exit status:\n"
             "  0  success\n"
             "  1  unknown command or option, bad value, missing input file\n"
             "  2  the template could not be loaded (the result code is printed)\n"
             "  3  printing is not possible (no printing engine, installation or printer)\n"
             "  4  the picture could not be made or written, a template could not be\n"
             "     saved, or the print job failed\n\n"
             "The program needs no display: it uses Qt's offscreen platform unless\n"
             "QT_QPA_PLATFORM or -platform names another. See qvbatch(1).\n");
    return text;
}

// Puts out the synopsis, the summary as a sentence, the details and then the options. Each text is
// translated here under the "qvbatch" context it was marked with in the table.
QString CommandUsage(const CommandSpec& spec) {
    QString text;
    QTextStream s(&text);
    s << QCoreApplication::translate("qvbatch", "Usage: qvbatch %1 [OPTION]...")
             .arg(QString::fromUtf8(spec.name));
    for (const char* a : spec.arguments) s << ' ' << a;
    const QString summary = QCoreApplication::translate("qvbatch", spec.summary);
    // The table keeps summaries in lower case without a full stop, as the command list shows them;
    // "print a template" becomes "Print a template." here.
    s << '\n' << summary.left(1).toUpper() << summary.mid(1) << ".\n\n";
    // A null or empty details text is left out together with the blank line after it.
    if (spec.details && *spec.details)
        s << QCoreApplication::translate("qvbatch", spec.details) << "\n\n";
    s << QCoreApplication::translate("qvbatch", "Options:\n");
    for (const OptionSpec& o : spec.options) {
        QString left = QStringLiteral("--") + QString::fromUtf8(o.name);
        // The string_view makes this compare the characters; two plain char pointers would be
        // compared by address.
        if (o.name == std::string_view("help")) left = QStringLiteral("-h, --help");
        if (o.valueName) left += ' ' + QString::fromUtf8(o.valueName);
        s << "  " << left;
        // Help texts start at column 28, after 2 blanks and 26 characters. "--dpi N" has 7 and
        // gets 19 blanks; "--quality low|normal|high|excellent" has 35, so its help moves to the
        // next line behind 28 blanks. The two numbers must change together.
        if (left.size() < 26)
            s << QString(26 - left.size(), ' ');
        else
            s << "\n" << QString(28, ' ');
        s << QCoreApplication::translate("qvbatch", o.help) << '\n';
    }
    return text;
}

// QVBATCH_VERSION has to be a macro for a string literal, since QStringLiteral does not take a
// variable. The text already ends its line.
QString VersionText() {
    return QStringLiteral("qvbatch (lumetrion) %1\n").arg(QStringLiteral(QVBATCH_VERSION));
}

}  // namespace qvbatch
