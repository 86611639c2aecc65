/*
 * Tests the JNI bridge in both directions against a real Java VM. The fixture builds an engine
 * over a `JniHost` and writes down its log. Calls made through `platform` or the host run in Java
 * test classes, which record them as lines that `takeJavaCalls` fetches and clears. For the other
 * direction, a test calls the exported `Java_...` functions directly, as the VM would, and
 * `EventLog` turns the channels they raise into text to compare. Since reading the Java record
 * empties it, each check has to take the calls it caused before the next one starts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "common/temporary_directory.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "frw/callback/subscription.h"
#include "frw/platform/gamecenter.h"
#include "frw/platform/platform.h"
#include "host/jni/java_strings.h"
#include "host/jni/java_vm.h"
#include "host/jni/jni_host.h"
#include "java_machine.h"
#include "support/framework_test.h"

extern "C" {
// The VM finds native methods by these mangled names, so the names and parameter lists must match
// the Java classes exactly. They are declared by hand here so that the tests can call them without
// going through Java.
void Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInFailed(JNIEnv*, jobject);
void Java_com_wyndmoor_google_GameCenter_onGooglePlayOnAchievementsUnLock(JNIEnv*, jobject,
                                                                          jstring);
void Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(JNIEnv*, jobject);
void Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetFirstRank(JNIEnv*, jobject,
                                                                                jfloat, jstring);
void Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginStarted(JNIEnv*, jobject);
void Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsError(JNIEnv*, jobject, jint);
void Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbLeaderboardRank(JNIEnv*, jobject, jint);
void Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapShowAd(JNIEnv*, jobject);
void Java_com_wyndmoor_platform_Platform_onAdViewPresentScreen(JNIEnv*, jobject);
void Java_com_wyndmoor_platform_Platform_onDismissScreen(JNIEnv*, jobject);
jstring Java_com_wyndmoor_platform_Platform_onFacebookID(JNIEnv*, jobject);
jstring Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostCaption(JNIEnv*, jobject);
}

namespace {

using Channel = frw::callback::manager;
using engine::JavaValue;
using frw::platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Holds both the channels to subscribe to and the names they are written under. A channel left out
// of here would be raised unnoticed, so a callback that starts to raise a new one needs a new row.
const std::map<Channel*, std::string> kChannelNames = {
    {Channel::SocialConnected(), "SocialConnected"},
    {Channel::SocialErrorConnected(), "SocialErrorConnected"},
    {Channel::SocialLogout(), "SocialLogout"},
    {Channel::OnGooglePlayOnSignInFailed(), "OnGooglePlayOnSignInFailed"},
    {Channel::SocialAchievementUnlock(), "SocialAchievementUnlock"},
    {Channel::SocialAchievementError(), "SocialAchievementError"},
    {Channel::SocialLeaderboardRequestRank(), "SocialLeaderboardRequestRank"},
    {Channel::SocialLeaderboardRequestFirstRankDone(), "SocialLeaderboardRequestFirstRankDone"},
    {Channel::HeyZap_HideAD(), "HeyZap_HideAD"},
    {Channel::PauseOn(), "PauseOn"},
    {Channel::PauseOff(), "PauseOff"},
};

/// Writes down each event as "channel ints[0] floats[0] strings...".
struct EventLog : frw::callback::listener {
    // Subscribes to every channel in the map and to no other, so the `at` lookup in `onCallback`
    // finds a name for each event.
    EventLog() {
        for (const auto& [channel, name] : kChannelNames) *channel += this;
    }
    // The channels outlive this object, so it must leave each of them before it goes, or they
    // would keep a dangling listener.
    ~EventLog() override {
        for (const auto& [channel, name] : kChannelNames) *channel -= this;
    }
    // The payload is read while the channel is being raised, since it does not stay there
    // afterwards. A rank of 3 with no float and no text gives "SocialLeaderboardRequestRank 3 0";
    // each text adds a bracketed part, so an empty text still shows as "[]".
    void onCallback(Channel* channel) override {
        std::string event = fmt::format("{} {} {}", kChannelNames.at(channel), channel->ints[0],
                                        channel->floats[0]);
        for (const std::string& text : channel->strings) event += " [" + text + "]";
        events.push_back(event);
    }
    // Leaves the list empty, so that the next comparison sees new events alone.
    std::vector<std::string> taken() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

/// An engine whose Java calls go through a real VM to the test's own classes.
class JavaBridge : public testing::Test {
protected:
    JavaBridge() : env_(test::JavaMachine::get().env()) {
        // As Java does when it loads the library.
        JNI_OnLoad(test::JavaMachine::get().vm(), nullptr);
        // The sink captures `this` and writes to `log_`, so the destructor has to put the previous
        // sink back before the members go. It is set before the engine is made, which lets the log
        // cover the engine's start as well.
        previousSink_ = engine::setLogSink(
            [this](engine::LogPriority, std::string_view, std::string_view message) {
                log_.append(message).push_back('\n');
            });
        const std::filesystem::path package = directory_.path() / "package";
        std::filesystem::create_directories(package / "common");
        // The value has letters outside ASCII and one outside the basic plane.
        // CallbacksHandTextsBackToJava expects it back unchanged from `onFacebookID`.
        engine::replaceFile(package / "common/settings.xml",
                            R"(<settings><setting name="social.applicationId" value="vëxoria 🏁"/>)"
                            "</settings>");
        engine_.emplace(host_);
        engine::files().setPackageDirectory(package.string());
        engine::files().setWritablePath((directory_.path() / "cache").string());
        frw::file::manager::initialize();
        director_ = engine::make<test::TestDirector>(kNoScenes);
        frw::core::director::create(director_);
        // Drops whatever the setup called in Java, so that each test begins with an empty record.
        takeJavaCalls();
    }
    // The checks here hold for every test of the fixture: none may leave a Java exception pending
    // or a warning in the VM's output. The teardown then runs against the order of the setup, with
    // the log sink last, so that messages from the engine's end still reach a living `log_`.
    ~JavaBridge() override {
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_THAT(test::JavaMachine::output(), Not(HasSubstr("WARNING")));
        frw::core::director::destroy();
        director_.reset();
        frw::file::manager::finalize();
        engine_.reset();
        engine::setLogSink(previousSink_);
    }

    /// What the test classes recorded since the last time, one call to a line.
    std::string takeJavaCalls() {
        const auto calls = host_.callStatic(
            {"com/wyndmoor/platform/Platform", "takeCalls", "()Ljava/lang/String;"}, {});
        // "(none)" means that the call itself failed, which keeps it apart from an empty record.
        return calls ? std::get<std::string>(*calls) : "(none)";
    }

    // An empty optional means that the call failed; a `JavaValue` holding `std::monostate` means
    // that Java returned null.
    std::optional<JavaValue> echo(const JavaValue& text) {
        const std::array<JavaValue, 1> arguments{text};
        return host_.callStatic(
            {"com/wyndmoor/platform/Platform", "echo", "(Ljava/lang/String;)Ljava/lang/String;"},
            arguments);
    }

    // Takes UTF-16 with an explicit length, so surrogate pairs pass as two units each. The result
    // is a local reference, which the caller must delete.
    jstring javaString(std::u16string_view text) {
        return env_->NewString(reinterpret_cast<const jchar*>(text.data()), jsize(text.size()));
    }

    static constexpr frw::core::SceneDefinition kNoScenes[] = {{}};

    // A JNI environment belongs to one thread, so the tests use this one on the thread that built
    // the fixture.
    JNIEnv* env_;
    tools::TemporaryDirectory directory_;
    std::string log_;
    host::jni::JniHost host_;

private:
    engine::LogSink previousSink_;
    // Optional, so that the constructor can make the engine after the log sink is set and the
    // destructor can end it before the sink is restored.
    std::optional<engine::Engine> engine_;
    Ref<test::TestDirector> director_;
};

TEST_F(JavaBridge, TheLibraryKeepsTheVmThatLoadsIt) {
    // The fixture has already made this call once; a second one must be harmless and report the
    // same JNI version.
    EXPECT_EQ(JNI_OnLoad(test::JavaMachine::get().vm(), nullptr), JNI_VERSION_1_2);
    EXPECT_EQ(host::jni::environment(), env_);
}

TEST_F(JavaBridge, CallsArriveWithTheirClassNameSignatureAndArguments) {
    struct Case {
        std::function<void()> call;
        std::string arrived;
    };
    // Java is handed the full path of the document, not the bare name given to
    // `System_RemoveFile`.
    const std::string removed = platform::GetDocumentFile("old.bin");
    // Some calls change on the way: `SocialSystem_Panel` arrives as `SocialSystem_ShowDashboard`,
    // the score 19520 comes after its leaderboard's name, and the 50 of the achievement does not
    // arrive at all.
    const Case cases[] = {
        {platform::SocialSystem_Connect, "SocialSystem_Connect()"},
        {platform::SocialSystem_Panel, "SocialSystem_ShowDashboard()"},
        {[] { platform::SocialSystem_LeaderboardReportScore(19520, "vexoria.track01"); },
         "SocialSystem_LeaderboardReportScore(vexoria.track01,19520)"},
        {[] { platform::SocialSystem_LeaderboardRequestFirstRank("vexoria.track02i"); },
         "SocialSystem_LeaderboardRequestFirstRank(vexoria.track02i)"},
        {[] { platform::SocialSystem_LeaderboardShowAlways("vexoria.total"); },
         "SocialSystem_LeaderboardShowAlways(vexoria.total)"},
        {[] { platform::SocialSystem_AchievementsSubmit("vexoria.achievement07", 50); },
         "SocialSystem_AchievementsSubmit(vexoria.achievement07)"},
        {[] { platform::System_RemoveFile("old.bin"); }, "System_RemoveFile(" + removed + ")"},
        {[] { platform::System_OpenWebPage("https://www.wyndmoor.example/"); },
         "System_OpenWebPage(https://www.wyndmoor.example/)"},
        {[] { platform::Samsung_AdStart("Ключ"); }, "Samsung_AdStart(Ключ)"},
        {[] { platform::SocialSystem_CloudSetLowestNumberFloat("best", 1.25f); },
         "echo(best=1.25)"},
        {[] { platform::SocialSystem_CloudOpenMap("laps"); }, "echo(laps)"},
        {[] { helper::gamecenter::callStaticVoidMethodWithStringAndInt("greet", "Zoë", 2); },
         "echo(greet Zoë 2)"},
    };
    for (const Case& row : cases) {
        row.call();
        // Comparing the whole record also catches a call that arrives twice or brings another with
        // it.
        EXPECT_EQ(takeJavaCalls(), row.arrived + "\n");
    }

    // These check the way back for booleans, integers and floats. The floats 7.0 and 2.5 have
    // exact binary forms, so plain equality will do.
    EXPECT_TRUE(platform::SocialSystem_IsConnectedAndLogged());
    EXPECT_TRUE(platform::System_CheckInternetConnection());
    EXPECT_TRUE(platform::OpenUrl("https://store.wyndmoor.example/vexoria"));
    EXPECT_EQ(platform::System_MemoryUsed(), 42);
    EXPECT_EQ(platform::System_MemoryFree(), 7);
    EXPECT_EQ(platform::getVersionNumber(), 7.0f);
    EXPECT_EQ(platform::SocialSystem_CloudGetHighestNumberInt("abcd"), 4);
    EXPECT_EQ(platform::SocialSystem_CloudGetLatestNumberFloat("lap"), 2.5f);
    EXPECT_TRUE(helper::gamecenter::callStaticBoolMethod("isReady"));
}

TEST_F(JavaBridge, AMissingClassOrMethodGivesTheDefaultAndNoPendingException) {
    using engine::JavaMethod;
    // JNI looks a method up by name and full signature, return type included. So
    // `System_MemoryUsed`, which answers 42 as "()I", is not found as "()F", "(I)I" or "()J".
    // `System_MemoryTotal` differs from the rest: it is found, but throws.
    for (const JavaMethod& method : {
             JavaMethod{"com/wyndmoor/nowhere/Nothing", "SocialSystem_Connect", "()V"},
             JavaMethod{"com/wyndmoor/platform/Platform", "SocialSystem_Disconnect", "()V"},
             JavaMethod{"com/wyndmoor/platform/Platform", "System_MemoryUsed", "()F"},
             JavaMethod{"com/wyndmoor/platform/Platform", "System_MemoryTotal", "()I"},
             JavaMethod{"com/wyndmoor/platform/Platform", "System_MemoryUsed", "(I)I"},
             JavaMethod{"com/wyndmoor/platform/Platform", "System_MemoryUsed", "()J"},
         }) {
        EXPECT_EQ(host_.callStatic(method, {}), std::nullopt) << method.name << method.signature;
        // Most JNI functions may not be called while an exception is pending, so each failed call
        // has to clear its own before the next lookup.
        EXPECT_FALSE(env_->ExceptionCheck());
    }
    EXPECT_THAT(log_, HasSubstr("System_MemoryTotal()I: the method threw an exception"));
    // `System_MemoryTotal` is recorded before it throws, so its line is dropped here to keep it
    // out of the last check.
    takeJavaCalls();

    // Missing here: the video advertisements' requests, most cloud values, and the loading box.
    platform::HayZap_ShowVideo();
    platform::System_ShowLoading();
    EXPECT_EQ(platform::System_MemoryTotal(), 0);
    EXPECT_EQ(platform::SocialSystem_CloudGetLowestNumberInt("best"), 0);
    EXPECT_EQ(platform::SocialSystem_CloudGetString("name"), "");
    EXPECT_FALSE(helper::gamecenter::callStaticVoidMethod("nothing"));
    // Of the calls above, this one alone reached a Java method; the others failed at the lookup.
    EXPECT_EQ(takeJavaCalls(), "System_MemoryTotal()\n");
}

TEST_F(JavaBridge, TextsCrossBothWaysWhole) {
    using namespace std::string_literals;
    // The flag needs four bytes in UTF-8 and a surrogate pair in UTF-16. The `s` suffix keeps the
    // zero byte inside "a\0b", which a plain C string would cut to "a".
    for (const std::string& text : {""s, "plain"s, "Zoë"s, "Ключ"s, "日本"s, "🏁 flag"s, "a\0b"s}) {
        EXPECT_EQ(echo(text), JavaValue(text)) << text;
    }
    // The byte 0xFF never occurs in valid UTF-8, so it becomes the replacement character while the
    // text around it survives.
    EXPECT_EQ(echo("bad \xff byte"), JavaValue("bad \uFFFD byte"));
    EXPECT_EQ(echo(std::monostate()), JavaValue());
    // A substring match, as the record still holds the echoes of all the texts before.
    EXPECT_THAT(takeJavaCalls(), HasSubstr("echo(null)\n"));

    EXPECT_EQ(host_.systemProperty("ro.product.manufacturer"), "Wyndmoor Öy");
    EXPECT_EQ(host_.systemProperty("ro.product.model"), "");
}

TEST_F(JavaBridge, CallbacksRaiseTheirChannelsWithTheirPayloads) {
    // Declared in the test's body, so it unsubscribes before the fixture takes the engine down.
    EventLog events;
    const jstring flag = javaString(u"Zoë 🏁");
    struct Case {
        std::function<void()> callback;
        std::vector<std::string> raised;
    };
    // The events must match in number and order: a failed Google sign-in raises three channels,
    // while the start of a Swarm login raises none.
    const Case cases[] = {
        {[&] { Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInFailed(env_, nullptr); },
         {"SocialLogout 0 0", "SocialErrorConnected 0 0", "OnGooglePlayOnSignInFailed 0 0"}},
        {[&] {
             Java_com_wyndmoor_google_GameCenter_onGooglePlayOnAchievementsUnLock(env_, nullptr,
                                                                                  flag);
         },
         {"SocialAchievementUnlock 0 0 [Zoë 🏁]"}},
        {[&] {
             // A null text from Java still puts one empty text in the payload, hence "[]" rather
             // than nothing.
             Java_com_wyndmoor_google_GameCenter_onGooglePlayOnAchievementsUnLock(env_, nullptr,
                                                                                  nullptr);
         },
         {"SocialAchievementUnlock 0 0 []"}},
        {[&] { Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(env_, nullptr); },
         {}},
        {[&] { Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginStarted(env_, nullptr); },
         {"SocialConnected 0 0"}},
        {[&] {
             Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetFirstRank(
                 env_, nullptr, 19520.5f, flag);
         },
         {"SocialLeaderboardRequestFirstRankDone 0 19520.5 [Zoë 🏁]"}},
        {[&] {
             // The error code travels as the text "-12", and the integer slot stays at 0.
             Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsError(env_, nullptr, -12);
         },
         {"SocialAchievementError 0 0 [-12]"}},
        {[&] {
             Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbLeaderboardRank(env_, nullptr,
                                                                                   3);
         },
         {"SocialLeaderboardRequestRank 3 0"}},
        {[&] { Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapShowAd(env_, nullptr); },
         {"HeyZap_HideAD 0 0"}},
        {[&] { Java_com_wyndmoor_platform_Platform_onAdViewPresentScreen(env_, nullptr); },
         {"PauseOn 0 0"}},
        {[&] { Java_com_wyndmoor_platform_Platform_onDismissScreen(env_, nullptr); },
         {"PauseOff 0 0"}},
    };
    for (const Case& row : cases) {
        row.callback();
        EXPECT_EQ(events.taken(), row.raised);
    }
    // Each run leaves its channel empty for the next.
    EXPECT_TRUE(Channel::SocialLeaderboardRequestFirstRankDone()->strings.empty());
    env_->DeleteLocalRef(flag);
}

TEST_F(JavaBridge, CallbacksHandTextsBackToJava) {
    const auto textOf = [&](jstring text) {
        // The bytes are copied out before the reference is deleted. The optional is returned as it
        // is, so that a failed read cannot pass for an empty text.
        std::optional<std::string> bytes = host::jni::readJavaString(env_, text);
        env_->DeleteLocalRef(text);
        return bytes;
    };
    EXPECT_EQ(textOf(Java_com_wyndmoor_platform_Platform_onFacebookID(env_, nullptr)), "vëxoria 🏁");
    EXPECT_EQ(
        textOf(Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostCaption(env_, nullptr)),
        "");
}

}  // namespace
