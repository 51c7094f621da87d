/*
 * Checks which addresses reach the installed link opener and that every refused one is logged. A
 * recording opener takes the place of the real one, so no browser starts during the test.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/platform/open_url.h"

namespace {

class RememberingOpener final : public engine::LinkOpener {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the opener.
    explicit RememberingOpener(std::vector<std::string>& openedList) : opened(openedList) {}
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& opened;
};

}  // namespace

TEST(PlatformOpenUrl, HandsOnlyWebAddressesToTheBrowserAndLogsTheRest) {
    engine::Log::SetQuiet(true);
    // Empties the list of problems, so that the later count holds only the nine refusals.
    engine::Log::TakeProblems();
    std::vector<std::string> opened;
    auto previous = engine::InstallLinkOpener(std::make_unique<RememberingOpener>(opened));

    const char* refused[] = {"",
                             "ftp://files.test/app.apk",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "market://details?id=1",
                             "http://",
                             "https://shop.test/a b",
                             "https://shop.test/\n;rm -rf ~",
                             "httpx://shop.test/"};
    for (const char* url : refused) EXPECT_FALSE(engine::OpenUrl(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::Log::TakeProblems().size(), std::size(refused));

    EXPECT_TRUE(engine::OpenUrl("https://shop.test/app?id=7&from=title"));
    // The scheme is matched in any case, and the address is handed on unchanged.
    EXPECT_TRUE(engine::OpenUrl("HTTP://shop.test"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.test/app?id=7&from=title", "HTTP://shop.test"}));
    // The recording opener refers to a local list, so it must not stay installed after the test.
    engine::InstallLinkOpener(std::move(previous));
}
