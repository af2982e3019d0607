#include "game/core/text/EmailAddress.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(EmailAddressTest, AcceptsTheStatedGrammarOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::string local64(64, 'a');
    const Case cases[] = {
        {"player@example.com", true},
        {"Player.One@Example.COM", true},                 // letter case does not matter
        {"a!#$%&'*+/=?^_`{|}~-b@mail.example.org", true}, // every special character of the local part
        {"first.last@sub-domain.example.co", true},
        {"x@a.b", true},
        {"player@localhost", false}, // the domain needs a dot
        {"", false},
        {"@example.com", false},
        {"player@", false},
        {"player@@example.com", false},
        {"pl@yer@example.com", false},
        {"player.@example.com", false}, // empty group after a dot
        {".player@example.com", false},
        {"pla..yer@example.com", false},
        {"player@-example.com", false}, // hyphen at a label's start
        {"player@example-.com", false}, // ... or end
        {"player@example..com", false},
        {"player@example.com.", false},
        {"play er@example.com", false},
        {"player@exa_mple.com", false},
        {"plåyer@example.com", false}, // letters a to z only
        {"player@example.com\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::IsValidEmail(c.text), c.valid) << '"' << c.text << '"';
}

TEST(EmailAddressTest, LongTextsStopAtTheCapWithoutBacktracking) {
    // 254 characters pass, 255 fail, and a long hostile text answers at once.
    const std::string domain = ".example.com";
    const std::string at254 = std::string(254 - 1 - domain.size() - 1, 'a') + "@b" + domain;
    ASSERT_EQ(at254.size(), 254u);
    EXPECT_TRUE(game::IsValidEmail(at254));
    EXPECT_FALSE(game::IsValidEmail("a" + at254));
    EXPECT_FALSE(game::IsValidEmail(std::string(100000, 'a') + "@"));
    EXPECT_FALSE(game::IsValidEmail(std::string(200, 'a') + "@" + std::string(40, '-')));
}

} // namespace
