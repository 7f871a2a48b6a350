#include "engine/device/Desktop.h"
#include "services/rating/ContactUsDialog.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using FeedbackMailTest = EngineTest;

// The recipient ends where a "?" or "&" begins the fields, and a mail program decodes it once; a plain address, plus
// signs and all, reads as it stands.
TEST_F(FeedbackMailTest, TheSupportAddressIsEscapedSoThatTheMailGoesToItWithItsSubject) {
    const std::pair<const char*, const char*> cases[] = {
        {"help&feedback?x=1 team@example.org", "help%26feedback%3Fx%3D1%20team@example.org"},
        {"a+b@example.org", "a+b@example.org"},
        {"first.last_1-x~y@mail-1.example.org", "first.last_1-x~y@mail-1.example.org"},
        {"100%#c/d;e=f@example.org", "100%25%23c%2Fd%3Be%3Df@example.org"},
    };
    for (const auto& [address, escaped] : cases) {
        Restart();
        WriteContent("settings/GameConfig.json",
                     Format(R"({{"SupportEmail": "{0}", "FeedbackSubject": "Hello world", "FeedbackBody": "1+1&2\n"}})",
                            address));
        EmailHelpler::SendFeedbackEmail();
        ASSERT_EQ(Desktop::Current().OpenedAddresses().size(), 1) << address;
        EXPECT_EQ(Desktop::Current().OpenedAddresses().back(),
                  Format("mailto:{0}?subject=Hello%20world&body=1%2B1%262%0A", escaped))
            << address;
    }
}

} // namespace
} // namespace kelp
