/*
 * Answers the engine's static Java calls from a table of handlers keyed by class, name and
 * signature, which work on one State holding the player, the catalogue, the store and a queue of
 * answers. A call runs its handler at once, and that may change and save the boards, but results
 * that reach the game through callbacks are queued with later() and run by deliver(). The
 * catalogue and the stored boards are loaded through known() on first use, not in the constructor.
 * Handlers reach a board through board(), which creates it on demand.
 */
#include "host/services/online_services.h"

#include <fmt/core.h>

#include <map>
#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "engine/device.h"
#include "engine/io/files.h"
#include "frw/platform/callbacks.h"
#include "frw/platform/java_call.h"
#include "host/services/catalogue.h"
#include "host/services/store.h"
#include "host/services/texts.h"
#include "host/services/web_address.h"

namespace host::services {
namespace {

using engine::JavaValue;
using Arguments = std::span<const JavaValue>;
namespace answers = frw::answers;

constexpr std::string_view kStoreFile = "online.xml";
constexpr std::string_view kVideoAdsClass = "com/wyndmoor/hayzap/HayZapWrapper";
/// The most places that a shown board lists.
constexpr size_t kShownPlaces = 10;

// A missing argument or one of another type reads as an empty string. The result may refer into
// the arguments, so a queued answer must copy it.
const std::string& text(Arguments arguments, size_t index) {
    static const std::string none;
    const auto* value =
        index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : none;
}

// A missing argument or one that is not an int reads as 0.
int number(Arguments arguments, size_t index) {
    const auto* value = index < arguments.size() ? std::get_if<int>(&arguments[index]) : nullptr;
    return value ? *value : 0;
}

void log(std::string_view message) {
    engine::log(engine::LogPriority::Info, "services", message);
}

}  // namespace

// Handlers take the State as a parameter and do not capture it, so the table holds no pointer back
// to its owner.
struct OnlineServices::State {
    using Handler = std::function<JavaValue(State&, Arguments)>;

    std::string player;
    OpenPage openPage;
    /// Read from the package and the store at the first call, when the engine has its files.
    std::optional<Catalogue> catalogue;
    Store store;
    // Answers in the order they were asked for; deliver() empties the queue.
    std::vector<std::function<void()>> pending;
    // The signature is part of the key, so a call with the right name but another signature is not
    // found. The transparent comparison lets callStatic search without first building three
    // strings.
    std::map<std::tuple<std::string, std::string, std::string>, Handler, std::less<>> methods;

    State(Options options);

    void later(std::function<void()> answer) { pending.push_back(std::move(answer)); }

    // Loads the catalogue and the store together, once. The load replaces the whole store, so code
    // that reads the store's contents calls this first.
    const Catalogue& known() {
        if (!catalogue) {
            catalogue = Catalogue::fromPackage();
            store = Store::read(boardsFile());
        }
        return *catalogue;
    }

    // False when there is no store directory yet or the file cannot be written; the scores stay in
    // memory either way.
    bool save() {
        const std::string path = boardsFile();
        if (!path.empty() && store.write(path)) return true;
        engine::log(engine::LogPriority::Warning, "services",
                    fmt::format("the scores cannot be stored in \"{}\"", path));
        return false;
    }

    /// The board as the store has it, made with its par time when it is new. Null for a board
    /// that the game does not have.
    Board* board(const std::string& id) {
        const Catalogue::BoardKind* kind = known().board(id);
        if (!kind) {
            log(fmt::format("there is no leaderboard \"{}\"", id));
            return nullptr;
        }
        // try_emplace leaves a board that was read from the file untouched, with the order it was
        // stored with; the catalogue's order serves only a new one. Map nodes do not move, so the
        // pointer given back stays valid when other boards are added.
        auto [place, made] = store.boards.try_emplace(id, kind->order);
        // Only a new board gets its par time, as an ordinary entry that is ranked and saved like a
        // player's. It reaches the file with the next save, not here.
        if (made && kind->par) place->second.record(kParPlayer, *kind->par);
        return &place->second;
    }

    void reportScore(const std::string& id, int score) {
        Board* target = board(id);
        // No lap takes no time: such a time would stand first for ever.
        if (target && target->order() == Board::Order::Lowest && score <= 0) target = nullptr;
        // A score that does not beat the player's best counts as reported, without a write. It is
        // refused when the board is unknown, the time is not positive, or a changed board could
        // not be saved.
        const bool kept = target && (!target->record(player, score) || save());
        later(kept ? answers::scoreReported : answers::scoreRefused);
    }

    // Without a board or a score of the player on it, no answer is queued at all.
    void requestRank(const std::string& id) {
        const Board* target = board(id);
        if (const auto rank = target ? target->rankOf(player) : std::nullopt)
            later([rank = *rank] { answers::rankArrived(rank); });
    }

    void requestFirstRank(const std::string& id) {
        const Board* target = board(id);
        // The score and the name are copied into the answer, since the entry may move or change
        // before deliver() runs.
        if (const Board::Entry* first = target ? target->first() : nullptr)
            later([score = float(first->score), name = first->player] {
                answers::firstRankArrived(score, name);
            });
    }

    void submitAchievement(const std::string& id) {
        // insert tells whether the identifier is new, so a repeated unlock skips the write, yet
        // the game still gets its answer below. That answer holds its own copy of the identifier,
        // as it outlives this call.
        if (store.achievements.insert(id).second) save();
        later([id] { answers::achievementUnlocked(id); });
    }

    // Queued like the other answers, so the box opens from deliver() and not inside the game's
    // call.
    void alert(std::string title, std::string message) {
        later([title = std::move(title), message = std::move(message)] {
            engine::messageBox(message, title);
        });
    }

    // The board's order also decides the format: the lowest-first boards hold milliseconds, the
    // highest-first ones points.
    std::string score(const Board& shown, int value) const {
        return shown.order() == Board::Order::Lowest ? lapTime(value) : points(value);
    }

    std::string places(const Board& shown) const {
        std::string lines;
        for (size_t place = 0; place < shown.entries().size() && place < kShownPlaces; ++place) {
            const Board::Entry& entry = shown.entries()[place];
            lines += fmt::format("{}. {} {}\n", place + 1, entry.player, score(shown, entry.score));
        }
        // A player below the listed places gets an extra line: at rank 12 the loop lists places 1
        // to 10, then this adds "12." with the entry at index 11. A player within the first ten is
        // already listed.
        if (const auto rank = shown.rankOf(player); rank && size_t(*rank) > kShownPlaces)
            lines += fmt::format("{}. {} {}\n", *rank, player,
                                 score(shown, shown.entries()[size_t(*rank - 1)].score));
        return lines.empty() ? said(texts::kNoScores) + '\n' : lines;
    }

    void showBoard(const std::string& id) {
        // A board that exists here was found in the catalogue, so the second lookup for its title
        // cannot give null.
        if (const Board* shown = board(id)) alert(known().board(id)->title, places(*shown));
    }

    std::string achievementList() {
        // Taken before the store is read, since the first call to known() is what fills the store.
        const Catalogue& catalogue = known();
        std::string list =
            said(texts::kUnlockedCount, store.achievements.size(), catalogue.achievements.size()) +
            '\n';
        // Walks the catalogue and not the stored set, so the list follows the game's order and an
        // identifier the game no longer has is not shown.
        for (const Catalogue::Achievement& achievement : catalogue.achievements)
            if (store.achievements.contains(achievement.id))
                list += fmt::format("- {}\n", achievement.name);
        return list;
    }

    void showDashboard() {
        const Catalogue& catalogue = known();
        std::string summary = said(texts::kSignedInAs, player) + '\n';
        // A package without a total score board has an empty identifier here, which no board
        // carries, so the summary leaves that line out.
        if (const Board* total = board(catalogue.totalScoreBoard)) {
            const auto rank = total->rankOf(player);
            // A rank counts from 1 and the entries from 0, hence the minus one.
            summary += (rank ? said(texts::kTotalAndRank,
                                    points(total->entries()[size_t(*rank - 1)].score), *rank)
                             : said(texts::kNoTotal)) +
                       '\n';
        }
        summary += said(texts::kAchievementCount, store.achievements.size(),
                        catalogue.achievements.size()) +
                   '\n';
        alert(said(texts::kServiceTitle), summary);
    }

    bool openWebPage(const std::string& url) {
        // The address comes from the game, so it is checked before any handler sees it, a custom
        // one from the options included.
        if (!isWebAddress(url)) {
            log(fmt::format("only http and https pages are opened, not \"{}\"", url));
            return false;
        }
        openPage(url);
        return true;
    }

    // Deletes only a file whose path starts with the writable directory and whose remainder passes
    // isPlainFileName; anything else is logged and left alone.
    void removeFile(const std::string& path) {
        const std::string& directory = engine::files().getWritablePath();
        std::string_view name(path);
        // Cut by length before the prefix is checked, which is harmless because the condition
        // below tests the prefix itself; min keeps a path shorter than the directory from being
        // cut past its end. With the directory "/data/game", the path "/data/game//save.xml"
        // leaves "//save.xml", and then "save.xml".
        name.remove_prefix(std::min(name.size(), directory.size()));
        // The platform puts a slash of its own between the directory and the name.
        name.remove_prefix(std::min(name.find_first_not_of('/'), name.size()));
        if (directory.empty() || !path.starts_with(directory) || !isPlainFileName(name)) {
            log(fmt::format("\"{}\" is not a file of the writable directory", path));
            return;
        }
        std::remove(path.c_str());
    }
};

// Fills in the defaults for an empty name and an empty page opener, then builds the handler table,
// which is not changed afterwards.
OnlineServices::State::State(Options options)
    : player(options.player.empty() ? loginName() : std::move(options.player)),
      openPage(options.openPage ? std::move(options.openPage) : openInBrowser) {
    const std::string platform(frw::java::kPlatformClass);
    const auto add = [&](std::string className, std::string name, std::string signature,
                         Handler handler) {
        methods.emplace(std::tuple(std::move(className), std::move(name), std::move(signature)),
                        std::move(handler));
    };
    // Wraps an action without a result so that it gives a default JavaValue. A void method thus
    // still counts as answered, while callStatic gives nullopt only for a method that is not in
    // the table.
    const auto nothing = [](std::function<void(State&, Arguments)> action) -> Handler {
        return [action](State& state, Arguments arguments) {
            action(state, arguments);
            return JavaValue();
        };
    };
    const auto ignored = nothing([](State&, Arguments) {});
    // The failure is queued and not just ignored, so a game that waits for the advertisement's
    // outcome hears of it in deliver().
    const auto noAdvertisement =
        nothing([](State& state, Arguments) { state.later(answers::interstitialFailed); });
    const auto noVideo =
        nothing([](State& state, Arguments) { state.later(answers::videoAdFailed); });

    add(platform, "SocialSystem_Connect", "()V",
        nothing([](State& state, Arguments) { state.later(answers::signedIn); }));
    add(platform, "SocialSystem_IsConnectedAndLogged", "()Z",
        [](State&, Arguments) { return JavaValue(true); });
    add(platform, "SocialSystem_ShowDashboard", "()V",
        nothing([](State& state, Arguments) { state.showDashboard(); }));
    add(platform, "SocialSystem_LeaderboardReportScore", "(Ljava/lang/String;I)V",
        nothing([](State& state, Arguments arguments) {
            state.reportScore(text(arguments, 0), number(arguments, 1));
        }));
    add(platform, "SocialSystem_LeaderboardRequestRank", "(Ljava/lang/String;)V",
        nothing([](State& state, Arguments arguments) { state.requestRank(text(arguments, 0)); }));
    add(platform, "SocialSystem_LeaderboardRequestFirstRank", "(Ljava/lang/String;)V",
        nothing(
            [](State& state, Arguments arguments) { state.requestFirstRank(text(arguments, 0)); }));
    // Both names share one handler, so they show the same box.
    for (const char* show : {"SocialSystem_LeaderboardShow", "SocialSystem_LeaderboardShowAlways"})
        add(platform, show, "(Ljava/lang/String;)V", nothing([](State& state, Arguments arguments) {
                state.showBoard(text(arguments, 0));
            }));
    add(platform, "SocialSystem_AchievementsShow", "()V", nothing([](State& state, Arguments) {
            state.alert(said(texts::kAchievementsTitle), state.achievementList());
        }));
    add(platform, "SocialSystem_AchievementsSubmit", "(Ljava/lang/String;)V",
        nothing([](State& state, Arguments arguments) {
            state.submitAchievement(text(arguments, 0));
        }));
    // Always 1, whatever the real network state, in line with the sign-in that always succeeds.
    add(platform, "System_CheckInternetConnection", "()I",
        [](State&, Arguments) { return JavaValue(1); });
    add(platform, "OpenUrl", "(Ljava/lang/String;)V",
        nothing([](State& state, Arguments arguments) { state.openWebPage(text(arguments, 0)); }));
    add(platform, "System_OpenWebPage", "(Ljava/lang/String;)V",
        nothing([](State& state, Arguments arguments) { state.openWebPage(text(arguments, 0)); }));
    add(platform, "System_RemoveFile", "(Ljava/lang/String;)V",
        nothing([](State& state, Arguments arguments) { state.removeFile(text(arguments, 0)); }));
    // Listed although they do nothing, so that the call is answered here and does not come back as
    // a method the services lack.
    add(platform, "System_ShowLoading", "()V", ignored);
    add(platform, "System_HideLoading", "()V", ignored);
    add(platform, "System_GetVersionCode", "()I", [](State&, Arguments) { return JavaValue(1); });

    // No advertisements: each request fails to load, as one would without a network.
    add(platform, "System_ChartboostShowInterestitial", "()V", noAdvertisement);
    add(platform, "System_ChartboostShowMoreGames", "()V", ignored);
    add(platform, "Samsung_AdStart", "(Ljava/lang/String;)V", ignored);
    add(platform, "Samsung_ShowInterestitial", "(Ljava/lang/String;)V", ignored);
    const std::string videoAds(kVideoAdsClass);
    add(videoAds, "showAD", "(Ljava/lang/String;)V", noVideo);
    add(videoAds, "showVideo", "()V", noVideo);
    add(videoAds, "showIncentivizedAd", "()V", noVideo);
}

OnlineServices::OnlineServices(Options options)
    : state_(std::make_unique<State>(std::move(options))) {}

OnlineServices::~OnlineServices() = default;

std::optional<JavaValue> OnlineServices::callStatic(const engine::JavaMethod& method,
                                                    std::span<const JavaValue> arguments) {
    // All three parts must match exactly; className, name and signature are compared in that
    // order, as in the key.
    const auto handler =
        state_->methods.find(std::tuple(method.className, method.name, method.signature));
    if (handler == state_->methods.end()) return std::nullopt;
    return handler->second(*state_, arguments);
}

// The queue is moved out before the first answer runs, so an answer that calls later() adds to a
// fresh vector and cannot disturb the one being walked.
void OnlineServices::deliver() {
    // Answers asked for while these are given wait for the next frame.
    for (const auto& answer : std::exchange(state_->pending, {})) answer();
}

// The name is joined on without a separator, so the store path has to end with its own slash.
std::string boardsFile() {
    const std::string& directory = engine::files().getStorePath();
    return directory.empty() ? std::string() : directory + std::string(kStoreFile);
}

}  // namespace host::services
