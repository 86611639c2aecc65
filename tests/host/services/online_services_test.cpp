/*
 * Tests the desktop's online services through the calls that the game itself makes. A platform
 * function leaves a Java call with the fake host, frame() hands the gathered calls to the services
 * and lets them deliver, and a listener turns the answers into short strings that the tests
 * compare in order. Alert boxes, opened pages and the log are checked beside these answers. A test
 * must run frame() after its platform calls, or the services will not have seen them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/device.h"
#include "engine/io/files.h"
#include "frw/callback/subscription.h"
#include "frw/platform/java_call.h"
#include "frw/platform/platform.h"
#include "frw/text/manager.h"
#include "host/services/online_services.h"
#include "support/framework_test.h"

namespace {

using Channel = frw::callback::manager;
using engine::JavaValue;
using frw::platform;
using host::services::OnlineServices;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The channel pointers are taken once, before main, and serve as keys, so the names hold as long
// as the channels keep their addresses. A channel missing here is not listened to.
const std::map<Channel*, std::string> kChannelNames = {
    {Channel::SocialConnected(), "SocialConnected"},
    {Channel::SocialLeaderboardReportDone(), "ReportDone"},
    {Channel::SocialLeaderboardReportError(), "ReportError"},
    {Channel::SocialLeaderboardRequestRank(), "Rank"},
    {Channel::SocialLeaderboardRequestFirstRankDone(), "FirstRank"},
    {Channel::SocialAchievementUnlock(), "Unlock"},
    {Channel::OnChartBoostDidFailToLoadInterstitial(), "InterstitialFailed"},
    {Channel::HeyZap_OnFailedToShowAD(), "VideoFailed"},
};

/// Writes down each answer as "channel" followed by what it carries.
struct Answers : frw::callback::listener {
    Answers() {
        for (const auto& [channel, name] : kChannelNames) *channel += this;
    }
    // The channels were given this object's address, so it has to leave them before it goes.
    ~Answers() override {
        for (const auto& [channel, name] : kChannelNames) *channel -= this;
    }
    // A first-rank answer carrying 17700 and "PAR" becomes "FirstRank 17700 PAR". The number is
    // read just for the two rank channels, while strings are added for whichever channel has them.
    void onCallback(Channel* channel) override {
        std::string answer = kChannelNames.at(channel);
        if (channel == Channel::SocialLeaderboardRequestRank())
            answer += fmt::format(" {}", channel->ints[0]);
        if (channel == Channel::SocialLeaderboardRequestFirstRankDone())
            answer += fmt::format(" {}", channel->floats[0]);
        for (const std::string& text : channel->strings) answer += " " + text;
        heard.push_back(answer);
    }
    std::vector<std::string> taken() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

constexpr std::string_view kTrack = "vexoria.track01";  // Clover Farm, par 17.7 s
constexpr std::string_view kReverseTrack = "vexoria.track02i";
constexpr std::string_view kTotal = "vexoria.total";

/// The game's package, whose Java calls the desktop's services answer.
class DesktopServices : public test::FrameworkTest {
protected:
    // The package comes first because the texts are loaded from it, and the texts come before the
    // services, which name their boards with them.
    DesktopServices() {
        useGamePackage();
        frw::text::manager::getInstance()->load("common/texts.xml");
        start();
    }

    // Replaces the services already there, so a second call stands for another run or another
    // player; what the new ones know of earlier scores has to come from outside the old object.
    void start(std::string player = "alice") {
        services_.emplace(OnlineServices::Options{
            .player = std::move(player),
            .openPage = [this](const std::string& url) { opened_.push_back(url); }});
    }

    /// Hands the game's calls of the last frame to the services, then gives their answers, as
    /// the desktop does each frame. The answers heard inside the calls themselves come first.
    std::vector<std::string> frame() {
        // The list is emptied before the calls are served, so a call recorded meanwhile, such as
        // an alert, stays for later and does not disturb this loop.
        std::vector<test::FakeHost::Call> calls = std::exchange(host_.calls, {});
        for (const test::FakeHost::Call& call : calls) {
            if (call.className == engine::java::kDeviceClass) continue;  // the engine's own
            // The optional is true when the services have the method, even one that returns
            // nothing. An empty one fails the test and names the call.
            EXPECT_TRUE(
                services_->callStatic({call.className, call.name, call.signature}, call.arguments))
                << call.name << call.signature;
        }
        std::vector<std::string> heard = answers_.taken();
        // An answer given too early spoils the expected list: a sign-in answered at once would
        // read "(inside the call)", "SocialConnected".
        if (!heard.empty()) heard.insert(heard.begin(), "(inside the call)");
        services_->deliver();
        for (std::string& answer : answers_.taken()) heard.push_back(std::move(answer));
        return heard;
    }

    // Asks the services directly, past the host and without delivering, for methods whose result
    // is wanted at once.
    std::optional<JavaValue> ask(std::string_view name, std::string_view signature) {
        return services_->callStatic({frw::java::kPlatformClass, name, signature}, {});
    }

    /// The alert boxes shown since the last time.
    std::vector<std::string> alerts() {
        std::vector<std::string> shown = host_.alerts();
        // Removes the alerts alone, so other calls still wait for the next frame().
        std::erase_if(host_.calls, [](const test::FakeHost::Call& call) {
            return call.name == engine::java::kShowAlert.name;
        });
        return shown;
    }

    Answers answers_;
    std::optional<OnlineServices> services_;
    std::vector<std::string> opened_;
};

TEST_F(DesktopServices, SignInSucceedsOnALaterFrame) {
    platform::SocialSystem_Connect();
    EXPECT_THAT(frame(), ElementsAre("SocialConnected"));
    // The second, empty frame shows that the answer is delivered once and not repeated.
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(ask("SocialSystem_IsConnectedAndLogged", "()Z"), JavaValue(true));
    EXPECT_EQ(ask("System_CheckInternetConnection", "()I"), JavaValue(1));
}

TEST_F(DesktopServices, ATrackBoardStartsAtParAndKeepsTheLowestTimes) {
    platform::SocialSystem_LeaderboardRequestFirstRank(kTrack);
    platform::SocialSystem_LeaderboardRequestRank(kTrack);
    // Two requests bring one answer: a player with no time on the board has no rank to report.
    EXPECT_THAT(frame(), ElementsAre("FirstRank 17700 PAR"));

    // 21000 is slower than the par of 17700 and comes second, 17000 beats it, and 25000 leaves the
    // better 17000 standing.
    for (const auto& [time, first, rank] : {std::tuple{21000, "FirstRank 17700 PAR", "Rank 2"},
                                            {17000, "FirstRank 17000 alice", "Rank 1"},
                                            {25000, "FirstRank 17000 alice", "Rank 1"}}) {
        platform::SocialSystem_LeaderboardReportScore(time, kTrack);
        platform::SocialSystem_LeaderboardRequestFirstRank(kTrack);
        platform::SocialSystem_LeaderboardRequestRank(kTrack);
        EXPECT_THAT(frame(), ElementsAre("ReportDone", first, rank)) << time;
    }
    // A time of zero would be the lowest of all; it is refused and the board stays as it was.
    platform::SocialSystem_LeaderboardReportScore(0, kTrack);
    platform::SocialSystem_LeaderboardRequestFirstRank(kTrack);
    EXPECT_THAT(frame(), ElementsAre("ReportError", "FirstRank 17000 alice"));
}

TEST_F(DesktopServices, TheTotalBoardKeepsTheHighestScores) {
    for (const auto& [player, score] :
         {std::pair{"alice", 1200}, {"bruno", 5000}, {"alice", 900}}) {
        // Each score is reported by newly made services, so bruno's 5000 must outlast the object
        // that took it. Alice is then second to him.
        start(player);
        platform::SocialSystem_LeaderboardReportScore(score, kTotal);
        EXPECT_THAT(frame(), ElementsAre("ReportDone"));
    }
    platform::SocialSystem_LeaderboardRequestFirstRank(kTotal);
    EXPECT_THAT(frame(), ElementsAre("FirstRank 5000 bruno"));
    start("alice");
    platform::SocialSystem_LeaderboardRequestRank(kTotal);
    EXPECT_THAT(frame(), ElementsAre("Rank 2"));

    platform::SocialSystem_LeaderboardReportScore(10, "vexoria.nowhere");
    EXPECT_THAT(frame(), ElementsAre("ReportError"));
}

TEST_F(DesktopServices, AReportedScoreIsFirstAfterARestart) {
    platform::SocialSystem_LeaderboardReportScore(17250, kTrack);
    platform::SocialSystem_AchievementsSubmit("vexoria.achievement04", 100);
    EXPECT_THAT(frame(), ElementsAre("ReportDone", "Unlock vexoria.achievement04"));
    // Destroyed before the restart, so the checks below rest on what was stored.
    services_.reset();

    restartFramework();
    start("alice");
    platform::SocialSystem_LeaderboardRequestFirstRank(kTrack);
    EXPECT_THAT(frame(), ElementsAre("FirstRank 17250 alice"));
    platform::SocialSystem_AchievementsShow();
    frame();
    EXPECT_THAT(alerts(), ElementsAre(HasSubstr("1 of 26 unlocked")));

    // Stored whole, under the player's name, and nothing beside it.
    const std::filesystem::path store = directory_.path() / "store";
    EXPECT_THAT(engine::readFile(store / "online.xml").value_or(""),
                HasSubstr(R"(<score player="alice" value="17250" />)"));
    // Counts the directory's entries; a temporary file left behind by the writing would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store), {}), 1);
}

TEST_F(DesktopServices, BoardsAndAchievementsAreShownReadablyInThePlayersLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> boxes;
    };
    for (const auto& [language, boxes] :
         {Case{"en",
               {"Gull Coast (reverse): 1. PAR 0:18:20\n2. alice 1:21:23\n",
                "Total score: 1. alice 012.345\n",
                "Achievements: 2 of 26 unlocked\n- You joined the fan club!\n- Your first nitro!\n",
                "Online game service: Signed in as alice\nTotal score 012.345, rank 1\n"
                "Achievements: 2 of 26\n"}},
          Case{"de",
               {"Möwenküste (rückwärts): 1. PAR 0:18:20\n2. alice 1:21:23\n",
                "Gesamtpunkte: 1. alice 012.345\n",
                "Erfolge: 2 von 26 freigeschaltet\n- Willkommen im Fanclub!\n"
                "- Dein erstes Nitro!\n",
                "Online-Spieldienst: Angemeldet als alice\nGesamtpunkte 012.345, Platz 1\n"
                "Erfolge: 2 von 26\n"}}}) {
        host_.setLanguage(language);
        start();  // new services, which name the boards in this language
        // 81234 ms is 1 min 21.234 s, shown as 1:21:23 with the thousandths cut off, behind the
        // par of 0:18:20. The total 12345 is padded to 012.345. The German pass submits the same
        // achievements again, and the count stays at 2.
        platform::SocialSystem_LeaderboardReportScore(81234, kReverseTrack);
        platform::SocialSystem_LeaderboardReportScore(12345, kTotal);
        platform::SocialSystem_AchievementsSubmit("vexoria.achievement01", 100);
        platform::SocialSystem_AchievementsSubmit("vexoria.achievement10", 100);
        frame();
        host_.calls.clear();

        platform::SocialSystem_LeaderboardShowAlways(kReverseTrack);
        platform::SocialSystem_LeaderboardShow(kTotal);
        platform::SocialSystem_AchievementsShow();
        platform::SocialSystem_Panel();
        // Nothing may appear before the frame is served. This check leaves the four show calls in
        // place for frame() below.
        EXPECT_THAT(alerts(), IsEmpty()) << "shown inside the call";
        frame();
        EXPECT_THAT(alerts(), testing::ElementsAreArray(boxes)) << language;
    }
}

// Each address goes through both ways of opening a page, so the two accepted ones appear twice.
// The scheme may be in capitals, but another scheme, a missing host, a space or text before the
// scheme is refused. A refused page still counts as a served call, or frame() would fail.
TEST_F(DesktopServices, OnlyWebPagesAreOpened) {
    for (const char* url : {"https://www.wyndmoor.example/", "HTTP://store.wyndmoor.example/a",
                            "file:///etc/passwd", "javascript:alert(1)", "ftp://wyndmoor.example/",
                            "https://", "https://wyndmoor.example/a b", "-x https://a"}) {
        platform::OpenUrl(url);
        platform::System_OpenWebPage(url);
    }
    frame();
    EXPECT_THAT(opened_,
                ElementsAre("https://www.wyndmoor.example/", "https://www.wyndmoor.example/",
                            "HTTP://store.wyndmoor.example/a", "HTTP://store.wyndmoor.example/a"));
    EXPECT_THAT(log_,
                HasSubstr("only http and https pages are opened, not \"file:///etc/passwd\""));
}

// The game is told of the failure for each request instead of being left waiting; both HayZap
// calls answer on the same channel.
TEST_F(DesktopServices, AdvertisementsNeverLoad) {
    platform::SystemChartboost_showInterestitial();
    platform::HayZap_ShowVideo();
    platform::HayZap_ShowAD("key");
    EXPECT_THAT(frame(), ElementsAre("InterstitialFailed", "VideoFailed", "VideoFailed"));
}

TEST_F(DesktopServices, RemovesOnlyFilesOfTheWritableDirectory) {
    const std::filesystem::path cache = directory_.path() / "cache";
    const std::filesystem::path store = directory_.path() / "store";
    for (const std::filesystem::path& file : {cache / "old.bin", store / "keep.bin"})
        ASSERT_TRUE(engine::replaceFile(file, "x"));
    // From the cache directory this path leads to a file that exists, so its survival shows a
    // refusal and not a mistyped path. The valid removal after it still takes place.
    platform::System_RemoveFile("../store/keep.bin");
    platform::System_RemoveFile("old.bin");
    frame();
    EXPECT_FALSE(std::filesystem::exists(cache / "old.bin"));
    EXPECT_TRUE(std::filesystem::exists(store / "keep.bin"));
    EXPECT_THAT(log_, HasSubstr("keep.bin\" is not a file of the writable directory"));
}

// Class, name and signature must all match. SocialSystem_Connect is served in the sign-in test,
// yet under "()Z" it is not found.
TEST_F(DesktopServices, MethodsThatItDoesNotHaveAreMissing) {
    EXPECT_EQ(ask("System_MemoryUsed", "()I"), std::nullopt);
    EXPECT_EQ(ask("SocialSystem_Connect", "()Z"), std::nullopt);
    EXPECT_EQ(services_->callStatic(
                  {"com/wyndmoor/amazon/GameCircle", "SocialSystem_CloudSync", "()V"}, {}),
              std::nullopt);
}

}  // namespace
