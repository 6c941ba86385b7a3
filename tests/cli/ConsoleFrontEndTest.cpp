/*
 * Feeds typed text to readYesNo through string streams and checks both the answer returned and the
 * exact text written to the error stream. One table drives that test, and each row expects one of
 * two whole transcripts: the prompt alone, or prompt, hint and prompt again. A separate test sends
 * three messages through a ConsoleFrontEnd built over DirectoryStreams and checks which stream
 * each one reaches and what it returns.
 */
#include "cli/ConsoleFrontEnd.h"
#include "cli/DirectoryStreams.h"

#include "CaseLabel.h"
#include "OpenCodec.h"
#include "platform/AnsiCodec.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace brimsel::cli {
namespace {

// Each row: what is typed, the answer read (nothing at end of input), and what standard error
// shows: the prompt, and the hint before the prompt again.
struct AnswerCase : test::LabelledCase {
    const char* typed;
    std::optional<MessageAnswer> answer;
    std::string err;
};

class ReadYesNoTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ReadYesNoTest, Answers)
{
    std::istringstream in(GetParam().typed);
    std::ostringstream err;
    EXPECT_EQ(readYesNo(in, err), GetParam().answer);
    // The whole transcript is compared, so a repeated prompt or a missing hint fails the row even
    // when the answer is right.
    EXPECT_EQ(err.str(), GetParam().err);
}

const std::string Prompt = "[S/n] ";
// Built from Prompt during static initialization, so Prompt has to stay defined above it.
const std::string Again =
    Prompt + "Rispondere s o sì (o premere Invio) per sostituire, n o no per mantenere.\n" + Prompt;

// The bytes C3 AC and C3 8C are UTF-8 for ì and Ì, which count as yes; C3 AD is í, which does not.
// A refused line costs one hint and one more prompt: "sino\nn\n" is refused once, then "n" gives
// No, hence Again. Input that ends after a refused line gives no answer, not the default that a
// bare Enter gives.
INSTANTIATE_TEST_SUITE_P(Typed, ReadYesNoTest,
                         ::testing::Values(AnswerCase{"y", "y\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"YES", "YES\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"s", "s\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"si", "si\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"SI", "SI\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"siAccented", "s\xC3\xAC\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"SiAccentedCapital", "S\xC3\x8C\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"n", "n\n", MessageAnswer::No, Prompt},
                                           AnswerCase{"NoWithCarriageReturn", "No\r\n", MessageAnswer::No, Prompt},
                                           AnswerCase{"Enter", "\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"BlanksOnly", " \t\n", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"BlanksAround", "  no \n", MessageAnswer::No, Prompt},
                                           AnswerCase{"LastLineUnended", "s", MessageAnswer::Yes, Prompt},
                                           AnswerCase{"EndOfInput", "", std::nullopt, Prompt},
                                           // "si" and "sì" now answer; other words and other accents do not.
                                           AnswerCase{"OtherThenSi", "forse\nsi\n", MessageAnswer::Yes, Again},
                                           AnswerCase{"OtherAccent", "s\xC3\xAD\nn\n", MessageAnswer::No, Again},
                                           AnswerCase{"Sino", "sino\nn\n", MessageAnswer::No, Again},
                                           AnswerCase{"InnerBlank", "s i\nn\n", MessageAnswer::No, Again},
                                           AnswerCase{"OtherThenEnd", "boh\n", std::nullopt, Again}),
                         test::ByLabel());

TEST(ConsoleFrontEndTest, SuccessGoesToStandardOutputAndTheRestToStandardError)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    DirectoryStreams streams(out, err, false);
    const platform::AnsiCodec codec = test::openCodec();
    // With ReplaceAnswer::No the question is answered without reading: its text still goes to
    // standard error, but the expected output holds no "[S/n] " prompt. The input stream is empty,
    // so nothing typed could supply the No.
    ConsoleFrontEnd frontEnd(ReplaceAnswer::No, false, codec, in, streams);
    EXPECT_EQ(frontEnd.showMessage("fatto", MessageKind::Information, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(frontEnd.showMessage("errore", MessageKind::Error, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(frontEnd.showMessage("sostituire?", MessageKind::Warning, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(out.str(), "fatto\n");
    EXPECT_EQ(err.str(), "errore\nsostituire?\n");
}

} // namespace
} // namespace brimsel::cli
