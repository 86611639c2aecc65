/*
 * Checks where the program looks for its directories, its package and its language. The
 * environment is passed in as a function, so the tests give variables of their own and those of
 * the machine have no say. Only the package tests touch the disk, in a temporary directory or
 * through the path of the running test program.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "common/temporary_directory.h"
#include "host/desktop/language.h"
#include "host/desktop/locations.h"

namespace desktop {
namespace {

// The returned function owns the variables. One that is not set reads as an empty string, so unset
// and empty look alike to the code that asks. std::less<> lets find() take the string_view as it
// is.
Environment fakeEnvironment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    };
}

TEST(Home, IsChosenOrElseTheUsersDataDirectory) {
    struct Case {
        std::filesystem::path chosen;
        std::map<std::string, std::string, std::less<>> environment;
        std::optional<std::filesystem::path> home;
    };
    // The choice wins over XDG_DATA_HOME, and that over HOME. A chosen directory is used as given,
    // while the other two get a vexoria directory inside them. With none of the three there is no
    // home at all.
    for (const auto& [chosen, environment, home] : {
             Case{"/saves", {{"XDG_DATA_HOME", "/data"}}, "/saves"},
             Case{"", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/vexoria"},
             Case{"", {{"HOME", "/home/ann"}}, "/home/ann/.local/share/vexoria"},
             // A relative data directory does not count.
             Case{"",
                  {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}},
                  "/home/ann/.local/share/vexoria"},
             Case{"", {}, std::nullopt},
         })
        EXPECT_EQ(homeDirectory(chosen, fakeEnvironment(environment)), home) << chosen;
    // A relative choice is taken from the working directory, where the player gave it.
    EXPECT_EQ(homeDirectory("saves", fakeEnvironment({})),
              std::filesystem::current_path() / "saves");
}

TEST(Home, HoldsThePlayersTwoDirectories) {
    // With or without a slash at its end, the home gives the same text: no doubled slash inside,
    // and one at the end.
    for (const std::filesystem::path home : {"/data/vexoria", "/data/vexoria/"}) {
        const Locations locations{.package = "/opt/package", .home = home};
        EXPECT_EQ(locations.cache(), "/data/vexoria/cache/");
        EXPECT_EQ(locations.store(), "/data/vexoria/store/");
    }
}

TEST(Package, IsFoundBesideTheProgram) {
    const tools::TemporaryDirectory directory;
    const std::filesystem::path program = directory.path() / "vexoria";
    // Writing one byte is enough to make the file; it is never run.
    std::ofstream(program).put('#');
    EXPECT_EQ(packageBeside(program), std::nullopt);
    std::filesystem::create_directories(directory.path() / "package/common");
    EXPECT_EQ(packageBeside(program), std::nullopt) << "a package without its pictures";
    std::filesystem::create_directories(directory.path() / "package/iphone");
    EXPECT_EQ(packageBeside(program), directory.path() / "package");
}

TEST(Package, OfThisTestIsFoundWhateverTheWorkingDirectory) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The path is asked for from another directory, so one that was relative to the old directory
    // would come out wrong. The old directory is put back before the checks, because it belongs to
    // the whole process and other tests run in it too.
    std::filesystem::current_path("/");
    const std::filesystem::path program = executablePath();
    std::filesystem::current_path(before);
    EXPECT_TRUE(program.is_absolute());
    EXPECT_EQ(program.filename(), "desktop_tests");
}

TEST(Language, ComesFromTheLocaleOfMessages) {
    struct Case {
        std::map<std::string, std::string, std::less<>> environment;
        Language language;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. What follows a dot or an @ is cut off,
    // so it_IT@euro gives it_IT. C and POSIX name no language, and a C in LC_ALL is not passed
    // over in favour of LANG. The code is put in lower case, es from ES_ar, while the description
    // keeps its spelling.
    for (const auto& [environment, language] : {
             Case{{{"LANG", "pt_BR.UTF-8"}}, {"pt", "pt_BR"}},
             Case{{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT@euro"}}, {"it", "it_IT"}},
             Case{{{"LC_ALL", "de"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "fr_FR"}}, {"de", "de"}},
             Case{{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR"}}, {}},
             Case{{{"LANG", "POSIX"}}, {}},
             Case{{{"LANG", "ES_ar"}}, {"es", "ES_ar"}},
             Case{{}, {}},
         })
        EXPECT_EQ(languageOfEnvironment(fakeEnvironment(environment)), language)
            << language.description;
}

TEST(Language, ThatThePlayerChoosesKeepsTheLocalesRegion) {
    const Language brazil{"pt", "pt_BR"};
    // The choice has the same language as the locale, so its region stays. A region in the choice
    // itself replaces it, and another language does not take over the BR.
    EXPECT_EQ(chosenLanguage("pt", brazil), brazil);
    EXPECT_EQ(chosenLanguage("pt_PT", brazil), (Language{"pt", "pt_PT"}));
    EXPECT_EQ(chosenLanguage("es", brazil), (Language{"es", "es"}));
}

}  // namespace
}  // namespace desktop
