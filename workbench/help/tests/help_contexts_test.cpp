// Every help context the workbench selects must have a topic in the shipped help file, and
// every cross reference in it must lead to one. The contexts are collected from the menu
// bar, the status line and the keyword table as the program builds them, and from the
// sources for the dialogs and actions: an assignment "helpCtx = N" or a 16-bit constant
// whose name says Help ("std::uint16_t kMacroHelp = 77", "… kLabelSettingsHelpContext = 8").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "tui/commands.hpp"
#include "tui/help_file.hpp"
#include "workbench/editor/text_help.hpp"
#include "workbench/shell/menu_table.hpp"

namespace yal::workbench {
namespace {

namespace fs = std::filesystem;

void AddMenuContexts(const std::vector<MenuLine>& lines, std::set<std::uint16_t>& contexts) {
    for (const MenuLine& line : lines) {
        if (line.kind == MenuLine::Kind::Separator) continue;
        contexts.insert(line.helpContext);
        AddMenuContexts(line.lines, contexts);
    }
}

std::set<std::uint16_t> ContextsOfTheProgram() {
    std::set<std::uint16_t> contexts{0, kGeneralTextHelpTopic};
    AddMenuContexts(WorkbenchMenus(), contexts);
    // A status line definition for one context names a state with a topic of its own.
    for (const StatusDefinitionLines& definition : WorkbenchStatusDefinitions())
        if (definition.minContext == definition.maxContext) contexts.insert(definition.minContext);
    for (const auto& [word, topic] : KeywordHelpTopics()) contexts.insert(topic);
    return contexts;
}

bool IsProgramSource(const fs::path& path) {
    std::string text = path.generic_string();
    return (path.extension() == ".cpp" || path.extension() == ".hpp") && text.find("/tests/") == std::string::npos &&
           text.find("/bench/") == std::string::npos && text.find("/demo/") == std::string::npos;
}

std::set<std::uint16_t> ContextsInTheSources(const std::vector<fs::path>& folders) {
    static const std::regex assignment(R"(\bhelpCtx\s*=\s*(\d+)\b)");
    static const std::regex constant(R"(\bstd::uint16_t\s+(?:k\w*Help\w*|hc[A-Z]\w*)\s*=\s*(\d+)\b)");
    std::set<std::uint16_t> contexts;
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !IsProgramSource(entry.path())) continue;
            std::ifstream file(entry.path());
            std::string text(std::istreambuf_iterator<char>(file), {});
            for (const std::regex* pattern : {&assignment, &constant})
                for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end; ++match)
                    contexts.insert(static_cast<std::uint16_t>(std::stoul((*match)[1])));
        }
    }
    return contexts;
}

tui::HelpFile ShippedHelpFile() {
    Result<tui::HelpFile> file = tui::HelpFile::Open(std::string(YAL_BIN_DIR) + "/YAL_HELP.HLP");
    EXPECT_TRUE(file.ok()) << "the build puts YAL_HELP.HLP beside the programs";
    return file.ok() ? std::move(*file) : tui::HelpFile::FromBytes({});
}

bool HasTopic(const tui::HelpFile& file, std::uint16_t context) {
    for (const auto& entry : file.index())
        if (entry.first == context) return true;
    return false;
}

TEST(ShippedHelpFile, EveryHelpContextUsedInTheCodeHasATopic) {
    tui::HelpFile file = ShippedHelpFile();
    std::set<std::uint16_t> contexts = ContextsOfTheProgram();
    std::set<std::uint16_t> fromSources =
        ContextsInTheSources({fs::path(YAL_SOURCE_DIR) / "workbench", fs::path(YAL_SOURCE_DIR) / "tui"});
    // The scan still finds what it was written for: dialogs, actions and the framework.
    for (std::uint16_t known : {tui::hcDragging, std::uint16_t{4}, std::uint16_t{8}, std::uint16_t{22},
                                std::uint16_t{28}, std::uint16_t{40}, std::uint16_t{72}, std::uint16_t{77}})
        EXPECT_TRUE(fromSources.contains(known)) << known;
    contexts.insert(fromSources.begin(), fromSources.end());
    for (std::uint16_t context : contexts) EXPECT_TRUE(HasTopic(file, context)) << "help context " << context;
}

TEST(ShippedHelpFile, EveryTopicIsSoundAndEveryCrossReferenceLeadsToATopic) {
    tui::HelpFile file = ShippedHelpFile();
    ASSERT_TRUE(file.HasTopics());
    for (const auto& [context, position] : file.index()) {
        std::optional<tui::HelpTopic> topic = file.TopicAt(position);
        ASSERT_TRUE(topic.has_value()) << "help context " << context;
        for (const tui::HelpCrossRef& ref : topic->crossRefs)
            EXPECT_TRUE(HasTopic(file, ref.target)) << "from " << context << " to " << ref.target;
    }
}

}  // namespace
}  // namespace yal::workbench
