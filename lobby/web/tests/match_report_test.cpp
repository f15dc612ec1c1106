// The e-mail that reports a match.
#include "lobby/web/match_report.h"

#include <gtest/gtest.h>

using namespace tarvelo::web;

// The cases show that "?", "=" and "&" in the address are encoded, so "?cc=" cannot add a
// recipient. Blanks around the address are dropped. A CR LF inside a name becomes %0D%0A within
// its body line, so "Bcc:" never starts a header.
TEST(MatchReport, TheAddressAndEveryValueAreEncodedSoNothingAddsAHeader) {
  struct Case {
    const char* what;
    TMatchReport report;
    std::string mailto;
  };
  // The UTF-8 "\xC3\xBC" comes out as %C3%BC: each byte is encoded on its own. The "@" in a name
  // is encoded (%40); only the address keeps its "@".
  const Case cases[] = {
      {"plain",
       {"ref@example.org", "Ann", 4075, "Bob", 5305, "12/13/26 2:11 AM"},
       "mailto:ref@example.org?Subject=Tarvelo%20Match%20Result&Body=Ann%27s%20Score%3A4075%0D%0A"
       "Bob%27s%20score%3A%205305%0D%0ATimestamp%3A%2012%2F13%2F26%202%3A11%20AM%0D%0A"},
      {"an address that tries to add a recipient and a header, typed with blanks around",
       {" a@b.org?cc=x@evil.org&bcc=y@evil.org ", "Ann", -130, "Bob&Body=x", 0, "t"},
       "mailto:a@b.org%3Fcc%3Dx@evil.org%26bcc%3Dy@evil.org?Subject=Tarvelo%20Match%20Result&Body="
       "Ann%27s%20Score%3A-130%0D%0ABob%26Body%3Dx%27s%20score%3A%200%0D%0ATimestamp%3A%20t%0D%0A"},
      {"a line end and a UTF-8 letter in a name",
       {"r@x.org", "J\xC3\xBCrgen\r\nBcc: y@z", 1, "Bob", 2, "t"},
       "mailto:r@x.org?Subject=Tarvelo%20Match%20Result&Body=J%C3%BCrgen%0D%0ABcc%3A%20y%40z%27s%20Score%3A1%0D%0A"
       "Bob%27s%20score%3A%202%0D%0ATimestamp%3A%20t%0D%0A"},
  };
  // "<< c.what" names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(MatchReportMailto(c.report), c.mailto) << c.what;
}
