/*
 * Checks the message catalogue by itself, with no dialog involved. One test walks the numbers the
 * catalogue lists, one probes numbers that must have no text, and a parameterised test compares
 * sample texts character by character. Together they pin down the count, the ends of the range,
 * the gaps and the exact wording.
 */
#include <gtest/gtest.h>

#include "MessageCatalogue.h"

using qvnotices::MessageCatalogue;

// The first and last entries are compared by position, so the list has to begin with 9001 and end
// with 9215. A changed catalogue needs a new count here.
TEST(MessageCatalogue, HoldsEveryNumberedTextOfTheSuite) {
    const std::vector<std::uint32_t> numbers = MessageCatalogue::numbers();
    EXPECT_EQ(numbers.size(), 103u);
    EXPECT_EQ(numbers.front(), 9001u);
    EXPECT_EQ(numbers.back(), 9215u);
    for (std::uint32_t n : numbers) {
        // ASSERT stops before the next line would dereference an empty optional.
        ASSERT_TRUE(MessageCatalogue::text(n)) << n;
        EXPECT_FALSE(MessageCatalogue::text(n)->isEmpty()) << n;
    }
}

// Holds the numbers just outside the range (9000 and 9216), gaps within it such as 9101 between
// 9100 and 9102, and the largest 16-bit and 32-bit values.
TEST(MessageCatalogue, NumbersWithoutTextHaveNone) {
    for (std::uint32_t n : {0u, 1u, 9000u, 9015u, 9099u, 9101u, 9103u, 9104u, 9151u, 9159u, 9171u,
                            9199u, 9200u, 9216u, 9999u, 0xFFFFu, 0xFFFFFFFFu})
        EXPECT_FALSE(MessageCatalogue::text(n)) << n;
}

// The text is a UTF-16 literal ended by a zero, which is how fromUtf16() finds its length without
// being given one.
struct Expected {
    std::uint32_t id;
    const char16_t* text;
};

class CatalogueText : public ::testing::TestWithParam<Expected> {};

// The texts are shown as they stand, including their spelling and line breaks.
TEST_P(CatalogueText, IsExact) {
    const auto text = MessageCatalogue::text(GetParam().id);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QString::fromUtf16(GetParam().text));
}

// The samples cover "\n" and "\r\n" breaks, a closing line break, a closing space, a backslash,
// quotation marks, degree signs and umlauts. Misspellings are part of the expected value and must
// not be corrected here alone. The last argument names each case by its number, so a number may
// appear only once.
INSTANTIATE_TEST_SUITE_P(
    Samples, CatalogueText,
    ::testing::Values(
        Expected{9001, u"Please insert a diskette in drive A:."},
        Expected{9012,
                 u"Connect your camera to the PC and switch it on. Enable the transfermode "
                 u"of your camera.\n"},
        Expected{9100, u"Are you shure you want to quit ?"},
        Expected{9102,
                 u"vesko's lumetrion does not run with a resolution of less than 800x600 "
                 u"pixels. Please change the displaysettings of your PC."},
        Expected{9113, u"Printing error.\nCheck yur printer please."},
        Expected{9126, u"You have made changes to the current image.\nDo you want to save it ?"},
        Expected{9133, u"The folder bin\\tmp cannot be found or created !"},
        Expected{9136,
                 u"The angle is out of range. The allowed range is fomr -20\u00b0 to 20 "
                 u"\u00b0 from the horizontal or vertical axes."},
        Expected{9139,
                 u"You have made changes to the printlayout.\nDo you want to save your "
                 u"changes ?"},
        Expected{9145, u"The mainmemory "},
        Expected{9157,
                 u"An e-mail is currently being send.\r\n Please wait until this process "
                 u"has been finished."},
        Expected{9183,
                 u"You did not enter a name or prename.\r\nPlease enter a name or press "
                 u"\"discard changes\"."},
        Expected{9198, u"Your printer has still not been calibrated. Do you still want to print ?"},
        Expected{9212,
                 u"Es gibt keine \u00c4nderungen, die r\u00fcckg\u00e4ngig gemacht werden "
                 u"k\u00f6nnen."},
        Expected{9215,
                 u"Es ist ein Problem beim CD-Brennen aufgetreten.\nAls n\u00e4chstes "
                 u"zeigen wir Ihnen Informationen zur Behebung von\nCD-Brennproblemen an "
                 u"!"}),
    [](const auto& info) { return std::to_string(info.param.id); });
