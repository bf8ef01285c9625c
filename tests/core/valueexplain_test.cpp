/*
 * Feeds a table of texts to the explainer and to the number reader it speaks for, so that the two
 * cannot drift apart: a reason must be given exactly when the reader yields no value. A second
 * test pins how texts are quoted, since the reasons embed such quotes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ValueExplain.h"
#include "core/NumberText.h"

namespace {

using valuetext::WhyRefused;

struct Case {
    const char* text;
    const char* reason;  // nullptr: accepted
};

// Each refused text is explained by what is wrong with it, and a text is
// explained exactly when the value edit's reader refuses it.
TEST(ValueExplain, SaysWhyTheReaderRefusesAText) {
    // The two long rows straddle the 31-character limit. In the first, 31 digits fill it and the
    // "x" is character 32, so it is not seen. In the second, 30 digits and "e" fill it and the "5"
    // falls outside, which leaves an exponent without digits.
    const Case cases[] = {
        {"12.5", nullptr},
        {" 12.5\t", nullptr},
        {"-.5", nullptr},
        {"1e999", nullptr},
        {"0", nullptr},
        {"", "it is empty"},
        {" \t ", "it is empty"},
        {"12,5", "a comma cannot stand for the decimal point; use a point"},
        {",5", "a comma cannot stand for the decimal point; use a point"},
        {"1,000", "a comma cannot stand for the decimal point; use a point"},
        {"abc", "it does not begin with a number"},
        {"inf", "it does not begin with a number"},
        {".", "it does not begin with a number"},
        {"-", "it does not begin with a number"},
        {"--1", "it does not begin with a number"},
        {"e5", "it does not begin with a number"},
        {"1e", "the exponent after \"e\" has no digits"},
        {"5E+", "the exponent after \"E\" has no digits"},
        {"12abc", "\"abc\" follows the number \"12\""},
        {"1 000", "\" 000\" follows the number \"1\""},
        {"1.2.3", "\".3\" follows the number \"1.2\""},
        {"0x10", "\"x10\" follows the number \"0\""},
        {"1e5m", "\"m\" follows the number \"1e5\""},
        {"1\n", "\"\\n\" follows the number \"1\""},
        {"-0", "a zero must begin with the digit 0 (write 0)"},
        {".0", "a zero must begin with the digit 0 (write 0)"},
        {"+0.0e7", "a zero must begin with the digit 0 (write 0)"},
        {"1e-400", "it is too small for a double; write 0 for zero"},
        {"-2.5e-999", "it is too small for a double; write 0 for zero"},
        // Only the first 31 characters are read: a refused long text says so,
        // and a long text whose first 31 characters read is accepted.
        {"1234567890123456789012345678901x", nullptr},
        {"123456789012345678901234567890e5",
         "the exponent after \"e\" has no digits (only the first 31 characters are read)"},
    };
    for (const auto& c : cases) {
        const auto reason = WhyRefused(c.text);
        // This holds without looking at the expected reason, so a wrong row in the table still
        // shows whether explainer and reader agree.
        EXPECT_EQ(reason.has_value(), !numtext::ReadDouble(c.text).has_value()) << valuetext::Quote(c.text);
        if (c.reason) {
            EXPECT_EQ(reason.value_or("<accepted>"), c.reason) << valuetext::Quote(c.text);
        } else {
            // The message is built when the expectation fails, and then a reason exists, so
            // dereferencing it here is valid.
            EXPECT_FALSE(reason) << valuetext::Quote(c.text) << ": " << *reason;
        }
    }
}

TEST(ValueExplain, QuotesOnOneLine) {
    EXPECT_EQ(valuetext::Quote("Degrees (arc)"), "\"Degrees (arc)\"");
    // The length 8 counts a, tab, b, carriage return, line feed, c and the bytes 01 and 7f.
    EXPECT_EQ(valuetext::Quote(std::string("a\tb\r\nc\x01\x7f", 8)), "\"a\\tb\\r\\nc\\x01\\x7f\"");
}

}  // namespace
