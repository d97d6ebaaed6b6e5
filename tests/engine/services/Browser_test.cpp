/*
 * Checks that Browser::Open accepts only http and https addresses, in either letter case, that
 * have a host and contain no space or line break. A recorder notes the addresses that get through,
 * and refused ones return false without reaching it.
 */
#include "engine/services/Browser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Browser, OnlyWebAddressesReachTheSystem) {
    std::vector<std::string> opened;
    engine::Browser::SetRecorder([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.example.tavrin", true},
        {"HTTP://example.com/", true},
        {"http://127.0.0.1:8080/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example.tavrin", false},
        {"--help https://example.com", false},
        {"https://example.com/ --new-window", false},
        {"https://example.com/\n/bin/sh", false},
        {"https:///no-host", false},
        {"https://", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Browser::Open(c.url), c.opens) << c.url;
        if (c.opens) expected.emplace_back(c.url);
    }
    // Comparing the whole list also catches an address that was refused by its return value but
    // passed on all the same, or passed on twice.
    EXPECT_EQ(opened, expected);
    // The recorder refers to the local list, so it must be removed before the test returns.
    engine::Browser::SetRecorder(nullptr);
}

}  // namespace
