/*
 * Turns the boards and achievements into one XML file and back. Reading passes each score through
 * Board::record, so the ranks are rebuilt by the board's own rules and do not depend on the order
 * in the file. Writing builds the whole document in memory and hands it over in one piece.
 */
#include "host/services/store.h"

#include <fmt/core.h>
#include <tinyxml.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "frw/xml/xml.h"

namespace host::services {
namespace {

constexpr std::string_view kLowest = "lowest";
constexpr std::string_view kHighest = "highest";

}  // namespace

// <online>
//   <board id="vexoria.track01" keeps="lowest"><score player="PAR" value="17700"/></board>
//   <achievement id="vexoria.achievement01"/>
// </online>

Store Store::read(const std::string& path) {
    Store store;
    const std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) return store;
    TiXmlDocument document;
    // Text that does not parse or has no root counts as no store at all: the caller gets an empty
    // one, and its next write replaces the file.
    if (!frw::xml::parseBuffer(document, *bytes) || !document.RootElement()) {
        engine::log(engine::LogPriority::Warning, "services",
                    fmt::format("{} cannot be read, and starts again", path));
        return store;
    }
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* element : frw::xml::children(root, "board")) {
        const std::string id = frw::xml::attribute(*element, "id");
        const std::string keeps = frw::xml::attribute(*element, "keeps");
        // A board without a known order is dropped with its scores, since they could not be
        // ranked.
        if (id.empty() || (keeps != kLowest && keeps != kHighest)) continue;
        Board board(keeps == kLowest ? Board::Order::Lowest : Board::Order::Highest);
        for (const TiXmlElement* score : frw::xml::children(element, "score")) {
            int value = 0;
            const std::string player = frw::xml::attribute(*score, "player");
            // Attribute gives null when the value is missing, and the score is then skipped. If a
            // player is listed twice, record keeps the better score.
            if (!player.empty() && score->Attribute("value", &value)) board.record(player, value);
        }
        // Of two boards with the same identifier, the later one wins whole; their scores are not
        // merged.
        store.boards.insert_or_assign(id, std::move(board));
    }
    for (const TiXmlElement* element : frw::xml::children(root, "achievement"))
        if (std::string id = frw::xml::attribute(*element, "id"); !id.empty())
            store.achievements.insert(std::move(id));
    return store;
}

bool Store::write(const std::string& path) const {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("online");
    // LinkEndChild hands ownership to the tree, so the elements made with new here are freed with
    // the document and must not be deleted.
    document.LinkEndChild(root);
    for (const auto& [id, board] : boards) {
        auto* element = new TiXmlElement("board");
        element->SetAttribute("id", id);
        // The order is written as a word that read() compares exactly; changing either constant
        // would drop the boards of existing files.
        element->SetAttribute(
            "keeps", std::string(board.order() == Board::Order::Lowest ? kLowest : kHighest));
        // Written best first. On reading, the stable sort keeps equal scores in file order, so
        // ties survive a round trip.
        for (const Board::Entry& entry : board.entries()) {
            auto* score = new TiXmlElement("score");
            score->SetAttribute("player", entry.player);
            score->SetAttribute("value", entry.score);
            element->LinkEndChild(score);
        }
        root->LinkEndChild(element);
    }
    for (const std::string& id : achievements) {
        auto* element = new TiXmlElement("achievement");
        element->SetAttribute("id", id);
        root->LinkEndChild(element);
    }
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    document.Accept(&printer);
    return engine::replaceFile(path, printer.Str());
}

}  // namespace host::services
